#pragma once
// Records a test writes straight into the data files before it plays the user:
// counterparties, certificates and their animals. Each is written on the calling
// program thread into files the caller has opened (Relate_FORMA1->Open() and the like),
// primed first as the register primes a new record.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/files.h"
#include "data/thread_data.h"
#include "platform/core/date.h"
#include "platform/files/connection.h"

namespace testing_support {

// A counterparty, numbered by its file as the register's list numbers a new one.
inline void addCounterparty(const char* name) {
  ASSERT_EQ(Access_KAGENT->PrimeRecord(), services::Benign);
  KAG.NAME = std::string(name);
  ASSERT_EQ(Access_KAGENT->Insert(), services::Benign);
}

// A certificate with every field the register's lists and the reports show filled; a
// test names only the fields it is about.
struct Certificate {
  int number;
  core::Date issued = 0;
  int animals = 0;                         // written with it: lines 1 … animals, unnamed
  const char* recipient = "ООО \"Нива\"";  // F2, a counterparty's name
  const char* status = "Выдано";           // COMMENT
  const char* z1 = "Тверская область";     // the issuing authority's lines
  const char* z2 = "Калининский район";
  const char* z3 = "ГБУ \"Калининская СББЖ\"";
  const char* z4 = "отдел ветсанэкспертизы";
  const char* description = "";                   // OPIS
  const char* issuerTitle = "Ветеринарный врач";  // F49
  const char* issuer = "Петров П.П.";             // F50
  const char* receiver = "Сидоров С.С.";          // F48
  const char* goods = "коровы";                   // F4
  const char* goodsMore = "нетели";               // F5
  const char* quantity = "12";                    // F6
  const char* from = "д. Медное";                 // F7
  const char* to = "г. Тверь";                    // F32
};

// An animal of a certificate's inventory.
struct Animal {
  int certificate;
  int line = 0;  // NPP
  const char* name = "";
  const char* invent = "";
  const char* sex = "";
  const char* breed = "";
  const char* age = "";
  const char* note = "";
};

inline void addAnimal(const Animal& a) {
  ASSERT_EQ(Access_ANIM->PrimeRecord(), services::Benign);
  ANI.NFORM = a.certificate;
  ANI.NPP = a.line;
  const std::pair<core::TextRef, const char*> texts[] = {{ANI.KICHKA.ref(), a.name}, {ANI.INVENT.ref(), a.invent},
                                                         {ANI.POL.ref(), a.sex},     {ANI.PORODA.ref(), a.breed},
                                                         {ANI.VOSRAST.ref(), a.age}, {ANI.PRIM.ref(), a.note}};
  for (const auto& [field, text] : texts) field.assign(text);
  ASSERT_EQ(Access_ANIM->Insert(), services::Benign);
}

inline void addCertificate(const Certificate& c) {
  ASSERT_EQ(Access_FORMA1->PrimeRecord(), services::Benign);
  FRM.NOMSV = c.number;
  FRM.DATAVV = c.issued;
  const std::pair<core::TextRef, const char*> texts[] = {{FRM.F2.ref(), c.recipient},
                                                         {FRM.COMMENT.ref(), c.status},
                                                         {FRM.Z1.ref(), c.z1},
                                                         {FRM.Z2.ref(), c.z2},
                                                         {FRM.Z3.ref(), c.z3},
                                                         {FRM.Z4.ref(), c.z4},
                                                         {FRM.OPIS.ref(), c.description},
                                                         {FRM.F49.ref(), c.issuerTitle},
                                                         {FRM.F50.ref(), c.issuer},
                                                         {FRM.F48.ref(), c.receiver},
                                                         {FRM.F4.ref(), c.goods},
                                                         {FRM.F5.ref(), c.goodsMore},
                                                         {FRM.F6.ref(), c.quantity},
                                                         {FRM.F7.ref(), c.from},
                                                         {FRM.F32.ref(), c.to}};
  for (const auto& [field, text] : texts) field.assign(text);
  ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
  for (int line = 1; line <= c.animals; ++line) addAnimal({.certificate = c.number, .line = line});
}

// `count` certificates of cows numbered from `first`, issued to `recipient` in May 2024,
// written in one transaction.
inline void addCertificates(int count, int first, const char* recipient) {
  files::Transaction adding(data::threadData().connection);
  ASSERT_FALSE(adding.start());
  for (int i = 0; i < count; ++i)
    addCertificate({.number = first + i,
                    .issued = core::dateFromYmd(2024, 5, 1 + i % 28),
                    .recipient = recipient,
                    .description = "коровы"});
  ASSERT_FALSE(adding.commit());
}

}  // namespace testing_support
