// The computation block: base sum, carry-over and partial tax of a sub-category together, the
// category's tax with its partial sums, the total tax.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1107(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1107",
                 kFehler,
                 "Berechnung_Summe_BMG_G1",
                 "VGNAnmeldBE_1107",
                 "Die Felder $Summe_BMG_G1@-2@1@1@1$, $Berechnung_Summe_BMG_G1@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_G1@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_G1", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_G1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G1", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1108(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1108",
                 kFehler,
                 "Berechnung_Summe_BMG_G2",
                 "VGNAnmeldBE_1108",
                 "Die Felder $Summe_BMG_G2@-2@1@1@1$, $Berechnung_Summe_BMG_G2@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_G2@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_G2", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_G2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G2", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1109(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1109",
                 kFehler,
                 "Berechnung_Summe_BMG_G3",
                 "VGNAnmeldBE_1109",
                 "Die Felder $Summe_BMG_G3@-2@1@1@1$, $Berechnung_Summe_BMG_G3@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_G3@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_G3", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_G3", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G3", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1112(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1112",
                 kFehler,
                 "Berechnung_Summe_BMG_U1",
                 "VGNAnmeldBE_1112",
                 "Die Felder $Summe_BMG_U1@-2@1@1@1$, $Berechnung_Summe_BMG_U1@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_U1@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_U1", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_U1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U1", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1113(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1113",
                 kFehler,
                 "Berechnung_Summe_BMG_U2",
                 "VGNAnmeldBE_1113",
                 "Die Felder $Summe_BMG_U2@-2@1@1@1$, $Berechnung_Summe_BMG_U2@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_U2@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_U2", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_U2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U2", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1114(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1114",
                 kFehler,
                 "Berechnung_Summe_BMG_U3",
                 "VGNAnmeldBE_1114",
                 "Die Felder $Summe_BMG_U3@-2@1@1@1$, $Berechnung_Summe_BMG_U3@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_U3@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_U3", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_U3", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U3", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1117(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1117",
                 kFehler,
                 "Berechnung_Summe_BMG_W1",
                 "VGNAnmeldBE_1117",
                 "Die Felder $Summe_BMG_W1@-2@1@1@1$, $Berechnung_Summe_BMG_W1@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_W1@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_W1", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_W1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_W1", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1118(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1118",
                 kFehler,
                 "Berechnung_Summe_BMG_W2",
                 "VGNAnmeldBE_1118",
                 "Die Felder $Summe_BMG_W2@-2@1@1@1$, $Berechnung_Summe_BMG_W2@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_W2@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_W2", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_W2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_W2", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1110(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1110",
                 kFehler,
                 "Summe_VGN_G",
                 "VGNAnmeldBE_1110",
                 "Es wurde die Summe der Vergnügungsteuer zu G 1, G 2, G 3 angegeben, aber keine "
                 "Zwischensummen.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{"Summe_VGN_G", {-2, 1, 1, 1, 1}}}},
                  {Test::isAbsent,
                   {{"ZWSumme_VGN_G1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G3", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1111(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1111",
                 kFehler,
                 "Summe_VGN_G",
                 "VGNAnmeldBE_1111",
                 "Es wurden Zwischensummen zu G 1, G 2, G 3 angegeben, aber nicht die Summe der "
                 "Vergnügungsteuer dazu.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Summe_VGN_G", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{"ZWSumme_VGN_G1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G3", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1115(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1115",
                 kFehler,
                 "Summe_VGN_U",
                 "VGNAnmeldBE_1115",
                 "Es wurde die Summe der Vergnügungsteuer zu U 1, U 2, U 3 angegeben, aber keine "
                 "Zwischensummen.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{"Summe_VGN_U", {-2, 1, 1, 1, 1}}}},
                  {Test::isAbsent,
                   {{"ZWSumme_VGN_U1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U3", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1116(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1116",
                 kFehler,
                 "Summe_VGN_U",
                 "VGNAnmeldBE_1116",
                 "Es wurden Zwischensummen zu U 1, U 2, U 3 angegeben, aber nicht die Summe der "
                 "Vergnügungsteuer dazu.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Summe_VGN_U", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{"ZWSumme_VGN_U1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U3", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1119(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(
      controller, contextIndex,
      {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1119",
       kFehler,
       "Summe_VGN_W",
       "VGNAnmeldBE_1119",
       "Es wurde die Summe der Vergnügungsteuer zu W 1, W 2 angegeben, aber keine Zwischensummen.",
       {-2, 1, 1, 1, 1},
       {},
       {{Test::isPresent, {{"Summe_VGN_W", {-2, 1, 1, 1, 1}}}},
        {Test::isAbsent,
         {{"ZWSumme_VGN_W1", {-2, 1, 1, 1, 1}}, {"ZWSumme_VGN_W2", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1120(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1120",
                 kFehler,
                 "Summe_VGN_W",
                 "VGNAnmeldBE_1120",
                 "Es wurden Zwischensummen zu W 1, W 2 angegeben, aber nicht die Summe der "
                 "Vergnügungsteuer dazu.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Summe_VGN_W", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{"ZWSumme_VGN_W1", {-2, 1, 1, 1, 1}}, {"ZWSumme_VGN_W2", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1121(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/Sum/VGNAnmeldBE_1121",
                 kFehler,
                 "SummeVGN",
                 "VGNAnmeldBE_1121",
                 "Bitte geben Sie die Summe der zu entrichtenden Vergnügungsteuer an.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"SummeVGN", {-2, 1, 1, 1, 1}}}}}});
}

// --- Partial taxes: the base times the line's rate, the money rates rounded down to cents ---

}  // namespace vopa_vgnanmeldungbe_2
