#pragma once
// The record layouts of the four data files: FORMA1 (certificates), ANIM (animals of a
// certificate's inventory), KAGENT (counterparties) and LAST (the print layout). Each
// record is declared once as a field list; its struct and its field description are
// generated from that list, so widths, offsets and field numbers cannot disagree.

#include "platform/core/field.h"

namespace data {

using core::DateField;
using core::Decimal;
using core::LongField;
using core::Text;
// Packed decimals by bytes and places (commas cannot stand in the field lists below).
using Dec2_0 = Decimal<2, 0>;
using Dec3_0 = Decimal<3, 0>;
using Dec4_0 = Decimal<4, 0>;
using Dec5_0 = Decimal<5, 0>;
using Dec4_2 = Decimal<4, 2>;

// One table row of the certificate: a laboratory test (disease, test date as the digits
// of its day number, method, result) or an immunisation or treatment (disease, day,
// month word, two-digit year).
#define KESTROW_ROW(X, n, W0, W1, W2, W3) \
  X(F##n, Text<W0>) X(F##n##1, Text<W1>) X(F##n##2, Text<W2>) X(F##n##3, Text<W3>)

// The certificate lines F17 … F31 with the widths of a row's columns; shared by the
// certificate record and the form buffer, which differ only in widths.
#define KESTROW_CERTIFICATE_ROWS(X, L0, L1, L2, L3, I0, I1, I2, I3)                                                    \
  KESTROW_ROW(X, 17, L0, L1, L2, L3)                                                                                   \
  KESTROW_ROW(X, 18, L0, L1, L2, L3) KESTROW_ROW(X, 19, L0, L1, L2, L3) KESTROW_ROW(X, 20, L0, L1, L2, L3)             \
      KESTROW_ROW(X, 21, L0, L1, L2, L3) KESTROW_ROW(X, 22, L0, L1, L2, L3) KESTROW_ROW(X, 23, I0, I1, I2, I3)         \
          KESTROW_ROW(X, 24, I0, I1, I2, I3) KESTROW_ROW(X, 25, I0, I1, I2, I3) KESTROW_ROW(X, 26, I0, I1, I2, I3)     \
              KESTROW_ROW(X, 27, I0, I1, I2, I3) KESTROW_ROW(X, 28, I0, I1, I2, I3) KESTROW_ROW(X, 29, I0, I1, I2, I3) \
                  KESTROW_ROW(X, 30, I0, I1, I2, I3) KESTROW_ROW(X, 31, I0, I1, I2, I3)

// FORMA1: one certificate, its fields named after the lines of the blank.
#define KESTROW_FORMA1_FIELDS(X)                                                                                      \
  X(NOMSV, Dec4_0)                                                                                                    \
  X(DATAVV, DateField) X(COMMENT, Text<9>) X(OPIS, Text<25>) X(DAY, Dec2_0) X(MES, Text<8>) X(GOD, Dec2_0)            \
      X(Z1, Text<60>) X(Z2, Text<60>) X(Z3, Text<60>) X(Z4, Text<60>) X(F1, Text<17>) X(F2, Text<84>) X(F3, Text<84>) \
          X(F4, Text<27>) X(F5, Text<26>) X(F6, Text<25>) X(F7, Text<61>) X(F8, Text<84>) X(F9, Text<84>)             \
              X(F10, Text<35>) X(F11, Text<84>) X(F12, Text<84>) X(F13, Text<30>) X(F14, Text<40>) X(F15, Text<84>)   \
                  X(F16, Text<72>) KESTROW_CERTIFICATE_ROWS(X, 22, 17, 21, 22, 43, 2, 18, 2) X(F32, Text<63>)         \
                      X(F33, Text<84>) X(F34, Text<35>) X(F35, Text<2>) X(F351, Text<8>) X(F352, Text<4>)             \
                          X(F36, Text<83>) X(F37, Text<74>) X(F38, Text<84>) X(F39, Text<71>) X(F40, Text<84>)        \
                              X(F41, Text<84>) X(F42, Text<84>) X(F43, Text<84>) X(F44, Text<84>) X(F45, Text<84>)    \
                                  X(F46, Text<84>) X(F47, Text<50>) X(F48, Text<50>) X(F49, Text<50>) X(F50, Text<50>)

// ANIM: one animal of a certificate's inventory.
#define KESTROW_ANIM_FIELDS(X)                                                                                     \
  X(NFORM, Dec5_0)                                                                                                 \
  X(NPP, Dec3_0) X(KICHKA, Text<15>) X(INVENT, Text<15>) X(POL, Text<10>) X(PORODA, Text<20>) X(VOSRAST, Text<12>) \
      X(PRIM, Text<30>)

// KAGENT: one counterparty, numbered automatically.
#define KESTROW_KAGENT_FIELDS(X) X(ID, Dec5_0) X(NAME, Text<80>)

// LAST: the print layout: X and Y in millimetres of every printed item, and one font.
using Millimetres = Decimal<4, 1>;
#define KESTROW_LAS_PAIR(X, item) X(AX##item, Millimetres) X(AY##item, Millimetres)
#define KESTROW_LAS_ROW(X, n) \
  KESTROW_LAS_PAIR(X, F##n) KESTROW_LAS_PAIR(X, F##n##1) KESTROW_LAS_PAIR(X, F##n##2) KESTROW_LAS_PAIR(X, F##n##3)
#define KESTROW_LAST_FIELDS(X)                                                                                         \
  X(NFORM, Dec5_0)                                                                                                     \
  X(NAME, Text<30>) KESTROW_LAS_PAIR(X, Z1) KESTROW_LAS_PAIR(X, Z2) KESTROW_LAS_PAIR(X, Z3) KESTROW_LAS_PAIR(          \
      X, Z4) KESTROW_LAS_PAIR(X, DAY) KESTROW_LAS_PAIR(X, MES) KESTROW_LAS_PAIR(X, GOD) X(AZF1, Millimetres)           \
      X(AYF1, Millimetres) KESTROW_LAS_PAIR(X, F2) KESTROW_LAS_PAIR(X, F3) KESTROW_LAS_PAIR(X, F4) KESTROW_LAS_PAIR(   \
          X, F5) KESTROW_LAS_PAIR(X, F6) KESTROW_LAS_PAIR(X, F7) KESTROW_LAS_PAIR(X, F8) KESTROW_LAS_PAIR(X, F9)       \
          KESTROW_LAS_PAIR(X, F10) KESTROW_LAS_PAIR(X, F11) KESTROW_LAS_PAIR(X, F12) KESTROW_LAS_PAIR(X, F13)          \
              KESTROW_LAS_PAIR(X, F14) KESTROW_LAS_PAIR(X, F15) KESTROW_LAS_PAIR(X, F16) KESTROW_LAS_ROW(X, 17)        \
                  KESTROW_LAS_ROW(X, 18) KESTROW_LAS_ROW(X, 19) KESTROW_LAS_ROW(X, 20) KESTROW_LAS_ROW(X, 21)          \
                      KESTROW_LAS_ROW(X, 22) KESTROW_LAS_ROW(X, 23) KESTROW_LAS_ROW(X, 24) KESTROW_LAS_PAIR(X, F25) X( \
                          AXF251, Dec4_2) X(AYF251, Millimetres) KESTROW_LAS_PAIR(X, F252) KESTROW_LAS_PAIR(X, F253)   \
                          KESTROW_LAS_ROW(X, 26) KESTROW_LAS_ROW(X, 27) KESTROW_LAS_ROW(X, 28) KESTROW_LAS_ROW(X, 29)  \
                              KESTROW_LAS_ROW(X, 30) KESTROW_LAS_ROW(X, 31) KESTROW_LAS_PAIR(X, F32) KESTROW_LAS_PAIR( \
                                  X, F33) KESTROW_LAS_PAIR(X, F34) KESTROW_LAS_PAIR(X, F35) KESTROW_LAS_PAIR(X, F351)  \
                                  KESTROW_LAS_PAIR(X, F352) KESTROW_LAS_PAIR(X, F36) KESTROW_LAS_PAIR(X, F37)          \
                                      KESTROW_LAS_PAIR(X, F38) KESTROW_LAS_PAIR(X, F39) KESTROW_LAS_PAIR(X, F40)       \
                                          KESTROW_LAS_PAIR(X, F41) KESTROW_LAS_PAIR(X, F42) KESTROW_LAS_PAIR(X, F43)   \
                                              KESTROW_LAS_PAIR(X, F44) KESTROW_LAS_PAIR(X, F45)                        \
                                                  KESTROW_LAS_PAIR(X, F46) KESTROW_LAS_PAIR(X, F47)                    \
                                                      KESTROW_LAS_PAIR(X, F48) KESTROW_LAS_PAIR(X, F49)                \
                                                          KESTROW_LAS_PAIR(X, F50) X(TYPEFACE, Text<31>)               \
                                                              X(FONTSIZE, LongField) X(FONTCOLOR, LongField)           \
                                                                  X(FONTSTYLE, LongField) X(CHARSET, LongField)

KESTROW_RECORD_STRUCT(Forma1Record, KESTROW_FORMA1_FIELDS)
KESTROW_RECORD_STRUCT(AnimRecord, KESTROW_ANIM_FIELDS)
KESTROW_RECORD_STRUCT(KagentRecord, KESTROW_KAGENT_FIELDS)
KESTROW_RECORD_STRUCT(LastRecord, KESTROW_LAST_FIELDS)

// Each text character takes four bytes of room (any character as UTF-8); the files
// of the old platform, 3588, 110, 85 and 914 bytes a record, had one.
static_assert(sizeof(Forma1Record) == 14316);
static_assert(sizeof(AnimRecord) == 416);
static_assert(sizeof(KagentRecord) == 325);
static_assert(sizeof(LastRecord) == 1097);

}  // namespace data
