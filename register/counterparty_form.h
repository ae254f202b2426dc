#pragma once
// The counterparty form: adds, changes, shows or deletes one counterparty (the
// thread's KAGENT record). The register calls it on its own thread with the request
// in GlobalRequest, after priming a new counterparty with its reserved number; the
// answer is left in GlobalResponse.

namespace reg {

void UpdateAgent();

}  // namespace reg
