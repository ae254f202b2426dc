#pragma once
// The declarations of the four data files: name on disk, record and keys. Every key
// is optional, allows duplicates and ignores letter case.

#include "platform/files/file_desc.h"

namespace data {

extern const files::KeyDesc FRM_K1;  // FRM:NOMSV
extern const files::KeyDesc FRM_K2;  // FRM:F2
extern const files::KeyDesc ANI_K1;  // ANI:NFORM
extern const files::KeyDesc LAS_K1;  // LAS:NFORM
extern const files::KeyDesc KAG_K1;  // KAG:ID, numbered automatically
extern const files::KeyDesc KAG_K2;  // KAG:NAME

extern const files::FileDesc FORMA1;
extern const files::FileDesc ANIM;
extern const files::FileDesc KAGENT;
extern const files::FileDesc LAST;

}  // namespace data
