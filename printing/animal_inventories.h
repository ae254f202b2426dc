#pragma once
// The two animal inventories of the certificate numbered NFORM: the animals of the
// file ANIM in the order of their line numbers, under the authority's lines Z1 to Z4,
// the title and the certificate's number and date (DATAV), and above the issuer's
// title and name (F49, F50). The register calls them on its own thread.

namespace printing {

// Commodity animals: line number, name, inventory number.
void Opis_t();
// Breeding animals: besides, sex, breed and age.
void Opis_p();

}  // namespace printing
