// What the model of this notification holds beyond every dataset's: four roots, none named after
// the Datenart, grounds and sites of their own.

#include "generated/vgnanzeigebe_3/Meta_vopa_vgnanzeigebe_3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa_vgnanzeigebe_3 {
namespace {

using namespace kalvorrules_54_0;

const IMetaContainer* containerByPath(const std::string& path) {
  return boost::any_cast<const IMetaContainer*>(Meta_vopa_vgnanzeigebe_3::instance()->getWertParams(
      MetaDatenartKeys::KEY_MetaContainer, {boost::any(path)}));
}

// The attachments come last; the two grounds are containers of their own.
TEST(Meta_vopa_vgnanzeigebe_3, FourRootsAndTheGroundsOfTheirOwn) {
  const auto& roots = boost::any_cast<const std::vector<const IMetaContainer*>&>(
      Meta_vopa_vgnanzeigebe_3::instance()->getWert(MetaDatenartKeys::KEY_ContainerListe));
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(roots[0], containerByPath("/VGNAnzeigeAngBE"));
  EXPECT_EQ(roots[3], containerByPath("/Anhaenge"));
  EXPECT_EQ(containerByPath("/VGNAnzeigeBE"), nullptr);
  EXPECT_NE(containerByPath("/VGNAnzeigeAllgBE/Grund_der_Anzeige"),
            containerByPath("/VGNAnzeigeParag8BE/Grund_der_Anzeige"));
  EXPECT_EQ(boost::any_cast<vopa::Long>(
                containerByPath("/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort")
                    ->getWert(MetaContainerKeys::KEY_MaxIndex)),
            100);
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3
