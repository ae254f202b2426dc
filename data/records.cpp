#include "data/records.h"

#include <cstddef>

namespace data {

KESTROW_RECORD_LAYOUT(Forma1Record, "FRM", KESTROW_FORMA1_FIELDS)
KESTROW_RECORD_LAYOUT(AnimRecord, "ANI", KESTROW_ANIM_FIELDS)
KESTROW_RECORD_LAYOUT(KagentRecord, "KAG", KESTROW_KAGENT_FIELDS)
KESTROW_RECORD_LAYOUT(LastRecord, "LAS", KESTROW_LAST_FIELDS)

}  // namespace data
