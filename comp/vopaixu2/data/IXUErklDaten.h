#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXUIdentifier.h"

namespace vopa::ixu2 {

// A block of declaration data: the Vorsatz values as ordinary values of the block under fixed
// paths, the private identifier ("alias") of each field, and its own path text for messages.
class IXUErklDaten : public IXUDaten {
 public:
  // The thirteen Vorsatz values, in the order of their getters.
  enum Vorsatz : std::size_t {
    kUnterfallart,
    kOrdNrArt,
    kVorgang,
    kStNr,
    kID,
    kIDEhefrau,
    kZeitraum,
    kErstelldatum,
    kErstellzeit,
    kAbsName,
    kAbsStr,
    kAbsPlz,
    kAbsOrt,
    kVorsatzAnzahl
  };
  using VorsatzPfade = std::array<const char*, kVorsatzAnzahl>;

  // Block path empty; the Vorsatz values under "/Vorsatzdat/Vorsatzdaten/...".
  IXUErklDaten();
  IXUErklDaten(const IXUErklDaten&) = default;
  ~IXUErklDaten() override;

  // "Betrag/1.3@2" (formatErklPfad).
  std::string getPfad(const kalvorrules_54_0::IIdentifier& identifier) const override;
  // A level-2 line naming the kind of block, then the lines of IXUDaten::dump.
  void dump() const override;

  // Each getter answers the value under its path with indices 1, 1; each setter stores there.
  virtual std::string getUnterfallart() const { return getVorsatz(kUnterfallart); }
  virtual std::string getOrdNrArt() const { return getVorsatz(kOrdNrArt); }
  virtual std::string getVorgang() const { return getVorsatz(kVorgang); }
  virtual std::string getStNr() const { return getVorsatz(kStNr); }
  virtual std::string getID() const { return getVorsatz(kID); }
  virtual std::string getIDEhefrau() const { return getVorsatz(kIDEhefrau); }
  virtual std::string getZeitraum() const { return getVorsatz(kZeitraum); }
  virtual std::string getErstelldatum() const { return getVorsatz(kErstelldatum); }
  virtual std::string getErstellzeit() const { return getVorsatz(kErstellzeit); }
  virtual std::string getAbsName() const { return getVorsatz(kAbsName); }
  virtual std::string getAbsStr() const { return getVorsatz(kAbsStr); }
  virtual std::string getAbsPlz() const { return getVorsatz(kAbsPlz); }
  virtual std::string getAbsOrt() const { return getVorsatz(kAbsOrt); }
  virtual void setUnterfallart(const std::string& v) { setVorsatz(kUnterfallart, v); }
  virtual void setOrdNrArt(const std::string& v) { setVorsatz(kOrdNrArt, v); }
  virtual void setVorgang(const std::string& v) { setVorsatz(kVorgang, v); }
  virtual void setStNr(const std::string& v) { setVorsatz(kStNr, v); }
  virtual void setID(const std::string& v) { setVorsatz(kID, v); }
  virtual void setIDEhefrau(const std::string& v) { setVorsatz(kIDEhefrau, v); }
  virtual void setZeitraum(const std::string& v) { setVorsatz(kZeitraum, v); }
  virtual void setErstelldatum(const std::string& v) { setVorsatz(kErstelldatum, v); }
  virtual void setErstellzeit(const std::string& v) { setVorsatz(kErstellzeit, v); }
  virtual void setAbsName(const std::string& v) { setVorsatz(kAbsName, v); }
  virtual void setAbsStr(const std::string& v) { setVorsatz(kAbsStr, v); }
  virtual void setAbsPlz(const std::string& v) { setVorsatz(kAbsPlz, v); }
  virtual void setAbsOrt(const std::string& v) { setVorsatz(kAbsOrt, v); }

  // The private identifier registered for the field, or "".
  virtual std::string getPrivateKennnummer(const kalvorrules_54_0::IIdentifier& identifier) const;

  // Registers the field's private identifier; throws PrivateKennnummerFehler when the field has
  // one already (which stays).
  void registerPrivateKennnummer(const kalvorrules_54_0::IIdentifier& identifier,
                                 const std::string& kennnummer);

 protected:
  IXUErklDaten(const IXUErklDaten& other, WithoutValues)
      : IXUDaten(other, WithoutValues{}), vorsatz_(other.vorsatz_) {}
  // The Vorsatz values under the given paths.
  explicit IXUErklDaten(const VorsatzPfade& pfade);

  std::string getVorsatz(Vorsatz wert) const { return getWert(vorsatz_[wert]); }
  void setVorsatz(Vorsatz wert, const std::string& text) { addWert(vorsatz_[wert], text); }

 private:
  std::vector<IXUIdentifier> vorsatz_;
  std::map<IXUIdentifier, std::string> privateKennnummern_;
};

}  // namespace vopa::ixu2
