#pragma once
// The animal form: adds, changes, shows or deletes one animal of a certificate's
// inventory (the thread's ANIM record). The register calls it on its own thread with
// the request in GlobalRequest; the answer is left in GlobalResponse.

namespace reg {

void UpdateAnim1();

}  // namespace reg
