#include "data/files.h"

#include "data/records.h"

namespace data {

const files::KeyDesc FRM_K1{"K1", "NOMSV"};
const files::KeyDesc FRM_K2{"K2", "F2"};
const files::KeyDesc ANI_K1{"K1", "NFORM"};
const files::KeyDesc LAS_K1{"K1", "NFORM"};
const files::KeyDesc KAG_K1{"K1", "ID"};
const files::KeyDesc KAG_K2{"K2", "NAME"};

namespace {
const files::KeyDesc* const forma1Keys[] = {&FRM_K1, &FRM_K2};
const files::KeyDesc* const animKeys[] = {&ANI_K1};
const files::KeyDesc* const kagentKeys[] = {&KAG_K1, &KAG_K2};
const files::KeyDesc* const lastKeys[] = {&LAS_K1};
// The certificate list's columns.
const char* const forma1Listed[] = {"NOMSV", "DATAVV", "OPIS", "F2", "COMMENT", "F49", "F50"};
}  // namespace

const files::FileDesc FORMA1{"FORMA1", &Forma1Record::layout, forma1Keys, forma1Listed};
const files::FileDesc ANIM{"ANIM", &AnimRecord::layout, animKeys};
const files::FileDesc KAGENT{"KAGENT", &KagentRecord::layout, kagentKeys};
const files::FileDesc LAST{"LAST.DAT", &LastRecord::layout, lastKeys};

}  // namespace data
