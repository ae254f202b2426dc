// The animal form as the register calls it: a new animal of the highlighted
// certificate, changing one, the question before losing typed values, a delete request
// that never shows the form, a view, the history key and the help button.

#include "layouts/animal_form.h"
#include "tests/register/form_fixture.h"
#include "tests/support/seed_records.h"

namespace reg::testing {
namespace {

using testing_support::addAnimal;
using ui::ChangeRecord;
using ui::DeleteRecord;
using ui::InsertRecord;
using ui::RequestCancelled;
using ui::RequestCompleted;
using ui::ViewRecord;

constexpr const char* kEntries[] = {"?ANI:NFORM", "?ANI:NPP",    "?ANI:KICHKA",  "?ANI:INVENT",
                                    "?ANI:POL",   "?ANI:PORODA", "?ANI:VOSRAST", "?ANI:PRIM"};
constexpr const char* kColumns = "NFORM, NPP, KICHKA, PRIM";

class UpdateAnim1Test : public RegisterFormTest {
 protected:
  FormCall callForm(ui::ProcedureRequest request, const std::function<void(FormDriver&)>& user = {}) {
    return call("UpdateAnim1", request, layouts::kUpdateAnim1, user);
  }

  // What the register's animal list does before an insert: a cleared record of the
  // highlighted certificate.
  static void primeNewAnimal(int certificate) {
    ASSERT_EQ(Access_ANIM->PrimeRecord(), services::Benign);
    ANI.NFORM = certificate;
  }
  // Reads the animal of this certificate and line, as the list highlights it.
  static void readAnimal(int certificate, int line) {
    ANI.NFORM = certificate;
    Access_ANIM->Set(data::ANI_K1, true);
    while (Access_ANIM->Next() == services::Benign && ANI.NFORM.toInt() == certificate)
      if (ANI.NPP.toInt() == line) return;
    FAIL() << "no animal " << certificate << "/" << line;
  }
};

TEST_F(UpdateAnim1Test, ANewAnimalShowsItsCertificateAndIsStoredOnOk) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_ANIM->Open(), services::Benign);
    addAnimal({.certificate = 15, .line = 1, .name = "Зорька"});
    primeNewAnimal(15);
    const FormCall c = callForm(InsertRecord, [](FormDriver& f) {
      EXPECT_EQ(f.window().caption(), "Информация о животном");
      EXPECT_EQ(f.shown("?ANI:NFORM").trimmed(), "15");
      EXPECT_TRUE(f.readOnly("?ANI:NFORM"));
      EXPECT_EQ(f.shown("?ANI:NPP").trimmed(), "") << "a line number of 0 shows blank";
      EXPECT_EQ(f.window().focus(), f.control("?ANI:NFORM"));
      f.type("?ANI:NPP", "1");  // the same line number again is accepted
      f.type("?ANI:KICHKA", "Буян");
      f.type("?ANI:PRIM", "бык-производитель");
      f.press("?OK");
    });
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(ANI.KICHKA, "Буян") << "the buffer holds the stored record";
    Relate_ANIM->Close();
    EXPECT_EQ(storedRows("ANIM.DAT", kColumns), (Rows{"15|1|Зорька|", "15|1|Буян|бык-производитель"}));
    EXPECT_TRUE(captions().empty());
    EXPECT_EQ(data::INIMgr.FetchString("UpdateAnim1", "Maximize"), "No") << "the window's state is kept";
  });
}

TEST_F(UpdateAnim1Test, ChangeStoresTheAnimal) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_ANIM->Open(), services::Benign);
    addAnimal({.certificate = 15, .line = 1, .name = "Зорька"});
    addAnimal({.certificate = 15, .line = 2, .name = "Буян"});
    readAnimal(15, 2);
    const FormCall c = callForm(ChangeRecord, [](FormDriver& f) {
      EXPECT_EQ(f.shown("?ANI:KICHKA"), "Буян");
      f.type("?ANI:NPP", "7");
      f.type("?ANI:KICHKA", "Байкал");
      f.press("?OK");
    });
    Relate_ANIM->Close();
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(storedRows("ANIM.DAT", kColumns), (Rows{"15|1|Зорька|", "15|7|Байкал|"}));
    EXPECT_TRUE(captions().empty());
  });
}

TEST_F(UpdateAnim1Test, LosingTypedValuesIsAskedAndNoKeepsTheFormOpen) {
  for (const ui::ProcedureRequest request : {InsertRecord, ChangeRecord}) {
    std::filesystem::remove("ANIM.DAT");
    const std::size_t before = messages.shown().size();
    messages.answer(services::No);
    messages.answer(services::Yes);
    onRegisterThread([&] {
      ASSERT_EQ(Relate_ANIM->Open(), services::Benign);
      addAnimal({.certificate = 15, .line = 1, .name = "Зорька"});
      if (request == InsertRecord) primeNewAnimal(15);
      bool keptOpen = false;
      const FormCall c = callForm(request, [&](FormDriver& f) {
        f.type("?ANI:KICHKA", "Буян");
        f.press("?CANCEL");
        keptOpen = f.window().isOpen();
        EXPECT_EQ(f.window().focus(), f.control("?ANI:NFORM")) << "back at the first field";
        f.closeBox();
      });
      Relate_ANIM->Close();
      EXPECT_TRUE(keptOpen) << int(request);
      EXPECT_EQ(c.response, RequestCancelled);
      EXPECT_EQ(storedRows("ANIM.DAT", kColumns), Rows{"15|1|Зорька|"}) << "nothing saved";
    });
    EXPECT_EQ(captions(before), (Captions{"Changes will be lost!", "Changes will be lost!"})) << int(request);
  }
}

TEST_F(UpdateAnim1Test, ClosingAnUntouchedFormAsksNothing) {
  for (const ui::ProcedureRequest request : {InsertRecord, ChangeRecord}) {
    onRegisterThread([&] {
      ASSERT_EQ(Relate_ANIM->Open(), services::Benign);
      addAnimal({.certificate = 15, .line = 1, .name = "Зорька"});
      if (request == InsertRecord) primeNewAnimal(15);
      const FormCall c = callForm(request, [](FormDriver& f) { f.closeBox(); });
      Relate_ANIM->Close();
      EXPECT_EQ(c.response, RequestCancelled);
    });
  }
  EXPECT_TRUE(captions().empty());
  EXPECT_EQ(storedRows("ANIM.DAT", kColumns), (Rows{"15|1|Зорька|", "15|1|Зорька|"}));
}

TEST_F(UpdateAnim1Test, ADeleteRequestDeletesAtOnceWithoutShowingTheForm) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_ANIM->Open(), services::Benign);
    addAnimal({.certificate = 15, .line = 1, .name = "Зорька"});
    addAnimal({.certificate = 15, .line = 2, .name = "Буян"});
    readAnimal(15, 1);
    const FormCall c = callForm(DeleteRecord);
    Relate_ANIM->Close();
    EXPECT_FALSE(c.shown);
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(storedRows("ANIM.DAT", kColumns), Rows{"15|2|Буян|"});
    EXPECT_TRUE(captions().empty());
  });
}

TEST_F(UpdateAnim1Test, AViewIsReadOnlyAndAnswersCancelled) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_ANIM->Open(), services::Benign);
    addAnimal({.certificate = 15, .line = 1, .name = "Зорька"});
    readAnimal(15, 1);
    const FormCall c = callForm(ViewRecord, [](FormDriver& f) {
      for (const char* use : kEntries) EXPECT_TRUE(f.readOnly(use)) << use;
      f.press("?OK");
    });
    Relate_ANIM->Close();
    EXPECT_EQ(c.response, RequestCancelled);
    EXPECT_TRUE(captions().empty());
  });
}

TEST_F(UpdateAnim1Test, CtrlHRecallsTheAnimalLastCompletedOnThisThread) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_ANIM->Open(), services::Benign);
    primeNewAnimal(15);
    callForm(InsertRecord, [](FormDriver& f) {
      f.historyKey("?ANI:KICHKA");
      EXPECT_EQ(f.shown("?ANI:KICHKA"), "") << "a thread starts with a cleared history";
      f.type("?ANI:KICHKA", "Зорька");
      f.type("?ANI:POL", "тёлка");
      f.press("?OK");
    });
    primeNewAnimal(16);
    const FormCall c = callForm(InsertRecord, [](FormDriver& f) {
      f.historyKey("?ANI:KICHKA");
      f.historyKey("?ANI:POL");
      EXPECT_EQ(f.shown("?ANI:KICHKA"), "Зорька");
      EXPECT_EQ(f.shown("?ANI:POL"), "тёлка");
      f.historyKey("?ANI:NFORM");
      EXPECT_EQ(f.shown("?ANI:NFORM").trimmed(), "16") << "the read-only certificate number stays";
      f.press("?OK");
    });
    Relate_ANIM->Close();
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(storedRows("ANIM.DAT", "NFORM, KICHKA, POL"), (Rows{"15|Зорька|тёлка", "16|Зорька|тёлка"}));
  });
}

TEST_F(UpdateAnim1Test, TheHelpButtonShowsTheFormsInstructions) {
  onRegisterThread([&] {
    primeNewAnimal(15);
    callForm(InsertRecord, [](FormDriver& f) {
      f.press("?HELP");
      ASSERT_NE(ui::HelpViewer::current(), nullptr);
      EXPECT_EQ(ui::HelpViewer::current()->topic(), "Форма №1.htm");
      EXPECT_EQ(ui::HtmlHelpManager::WindowTopic(), "Форма №1.htm");
      f.press("?CANCEL");
    });
  });
}

}  // namespace
}  // namespace reg::testing
