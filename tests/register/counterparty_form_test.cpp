// The counterparty form as the register calls it: a new counterparty fills the number
// reserved when the register primed it, and gives the number back when cancelled; the
// question when numbering keeps failing; a delete request that never shows the form,
// refused while certificates name the counterparty; renaming carried over to the
// certificates; the title by request; the history key.

#include "layouts/counterparty_form.h"
#include "tests/register/form_fixture.h"
#include "tests/support/seed_records.h"

namespace reg::testing {
namespace {

using testing_support::addCertificate;
using testing_support::addCounterparty;
using ui::ChangeRecord;
using ui::DeleteRecord;
using ui::InsertRecord;
using ui::RequestCancelled;
using ui::RequestCompleted;
using ui::ViewRecord;

constexpr const char* kColumns = "ID, NAME";

class UpdateAgentTest : public RegisterFormTest {
 protected:
  FormCall callForm(ui::ProcedureRequest request, const std::function<void(FormDriver&)>& user = {}) {
    return call("UpdateAgent", request, layouts::kUpdateAgent, user);
  }

  // What the register's counterparty list does before an insert: prime the record,
  // which reserves the next number in the file; the form is called only when that
  // succeeded.
  FormCall insert(const std::function<void(FormDriver&)>& user) {
    if (Access_KAGENT->PrimeRecord() != services::Benign) return {RequestCancelled, false};
    return callForm(InsertRecord, user);
  }
  // Reads the counterparty with this number, as the list highlights it.
  static void readCounterparty(int id) {
    KAG.ID = id;
    ASSERT_EQ(Access_KAGENT->Fetch(data::KAG_K1), services::Benign);
  }
};

TEST_F(UpdateAgentTest, ANewCounterpartyFillsItsReservedNumber) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
    addCounterparty("ООО \"Заря\"");
    addCounterparty("ИП Петров");
    const FormCall c = insert([](FormDriver& f) {
      EXPECT_EQ(f.window().caption(), "Добавить запись");
      EXPECT_EQ(f.shown("?KAG:ID").trimmed(), "3");
      EXPECT_TRUE(f.readOnly("?KAG:ID"));
      f.type("?KAG:NAME", "СПК \"Рассвет\"");
      f.press("?OK");
    });
    Relate_KAGENT->Close();
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(KAG.ID.toInt(), 3);
    EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), (Rows{"1|ООО \"Заря\"", "2|ИП Петров", "3|СПК \"Рассвет\""}))
        << "the reserved record is filled, no second one added";
    EXPECT_TRUE(captions().empty());
    EXPECT_EQ(data::INIMgr.FetchString("UpdateAgent", "Maximize"), "No") << "the window's state is kept";
  });
}

TEST_F(UpdateAgentTest, ANameOfAnyAlphabetIsStoredAndShownAsTyped) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
    const FormCall c = insert([](FormDriver& f) {
      f.type("?KAG:NAME", QStringLiteral("Әбдірахманов Қайрат Өмірұлы 😀"));
      f.press("?OK");
    });
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), (Rows{"1|Әбдірахманов Қайрат Өмірұлы 😀"}));
    readCounterparty(1);
    callForm(ViewRecord, [](FormDriver& f) {
      EXPECT_EQ(f.shown("?KAG:NAME"), QStringLiteral("Әбдірахманов Қайрат Өмірұлы 😀"));
      f.press("?OK");
    });
    Relate_KAGENT->Close();
  });
}

TEST_F(UpdateAgentTest, ACancelledNewCounterpartyGivesItsNumberBack) {
  const struct {
    const char* typed;  // nullptr: closed untouched
    Captions asked;
  } cases[] = {
      {nullptr, {}},
      {"ИП Сидоров", {"Changes will be lost!", "Changes will be lost!"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("KAGENT.DAT");
    const std::size_t before = messages.shown().size();
    if (c.typed) {
      messages.answer(services::No);
      messages.answer(services::Yes);
    }
    onRegisterThread([&] {
      ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
      addCounterparty("ИП Петров");
      bool keptOpen = true;
      const FormCall call = insert([&](FormDriver& f) {
        EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), (Rows{"1|ИП Петров", "2|"})) << "number 2 is held";
        if (c.typed) {
          f.type("?KAG:NAME", QString::fromUtf8(c.typed));
          f.press("?CANCEL");  // No: the form stays
          keptOpen = f.window().isOpen();
        }
        f.press("?CANCEL");
      });
      Relate_KAGENT->Close();
      EXPECT_TRUE(keptOpen);
      EXPECT_EQ(call.response, RequestCancelled);
      EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), Rows{"1|ИП Петров"});
    });
    EXPECT_EQ(captions(before), c.asked) << (c.typed ? c.typed : "untouched");
  }
}

TEST_F(UpdateAgentTest, TheFormStaysOpenWhileTheReservedNumberCannotBeGivenBack) {
  messages.answer(services::Ok);  // "Record was not deleted"
  messages.answer(services::No);  // do not try to delete it again
  onRegisterThread([&] {
    ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
    bool keptOpen = false;
    const FormCall c = insert([&](FormDriver& f) {
      failWrites(1);
      f.press("?CANCEL");
      keptOpen = f.window().isOpen();
      f.press("?CANCEL");
    });
    Relate_KAGENT->Close();
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(c.response, RequestCancelled);
    EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), Rows{}) << "given back on the second try";
    EXPECT_EQ(captions(), (Captions{"Record was not deleted", "Record Delete Error"}));
  });
}

TEST_F(UpdateAgentTest, NumberingThatKeepsFailingAsksWhetherToTryAgain) {
  const struct {
    services::Button answer;
    ui::ProcedureResponse response;
    Rows stored;
  } cases[] = {
      {services::Yes, RequestCompleted, {"1|ИП Петров"}},
      {services::No, RequestCancelled, {}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("KAGENT.DAT");
    const std::size_t before = messages.shown().size();
    messages.answer(c.answer);
    onRegisterThread([&] {
      ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
      failWrites(3);  // three attempts in a row fail; a fourth would succeed
      const auto user = [](FormDriver& f) {
        EXPECT_EQ(f.shown("?KAG:ID").trimmed(), "1");
        f.type("?KAG:NAME", "ИП Петров");
        f.press("?OK");
      };
      // The form opens only once numbering succeeded.
      const FormCall call = insert(c.answer == services::Yes ? std::function<void(FormDriver&)>(user) : nullptr);
      Relate_KAGENT->Close();
      EXPECT_EQ(call.shown, c.answer == services::Yes);
      EXPECT_EQ(call.response, c.response);
      EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), c.stored);
    });
    EXPECT_EQ(captions(before), Captions{"Auto Increment Error"});
  }
}

TEST_F(UpdateAgentTest, ADeleteRequestIsRefusedWhileCertificatesNameTheCounterparty) {
  const struct {
    int certificates;
    ui::ProcedureResponse response;
    Captions shown;
    Rows left;
  } cases[] = {
      {0, RequestCompleted, {}, {"2|ИП Петров"}},
      {1, RequestCancelled, {"Ошибка удаления. Контрагент получал документы."}, {"1|ООО Заря", "2|ИП Петров"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("KAGENT.DAT");
    std::filesystem::remove("FORMA1.DAT");
    const std::size_t before = messages.shown().size();
    onRegisterThread([&] {
      ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
      addCounterparty("ООО Заря");
      addCounterparty("ИП Петров");
      addCertificate({.number = 10, .recipient = "ИП Петров"});
      for (int n = 0; n < c.certificates; ++n) addCertificate({.number = 11 + n, .recipient = "ооо заря"});
      readCounterparty(1);
      const FormCall call = callForm(DeleteRecord);
      Relate_KAGENT->Close();
      EXPECT_FALSE(call.shown);
      EXPECT_EQ(call.response, c.response);
      EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), c.left);
    });
    EXPECT_EQ(captions(before), c.shown) << c.certificates;
  }
}

TEST_F(UpdateAgentTest, RenamingCarriesTheNameOverToTheCertificates) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
    addCounterparty("ООО Заря");
    addCounterparty("ИП Петров");
    addCertificate({.number = 10, .recipient = "ООО Заря"});
    addCertificate({.number = 11, .recipient = "ИП Петров"});
    addCertificate({.number = 12, .recipient = "ООО Заря"});
    readCounterparty(1);
    const FormCall c = callForm(ChangeRecord, [](FormDriver& f) {
      EXPECT_EQ(f.window().caption(), "Изменить запись");
      EXPECT_EQ(f.shown("?KAG:NAME"), "ООО Заря");
      f.type("?KAG:NAME", "ООО Восход");
      f.press("?OK");
    });
    Relate_KAGENT->Close();
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), (Rows{"1|ООО Восход", "2|ИП Петров"}));
    EXPECT_EQ(storedRows("FORMA1.DAT", "NOMSV, F2"), (Rows{"10|ООО Восход", "11|ИП Петров", "12|ООО Восход"}));
    EXPECT_TRUE(captions().empty());
  });
}

TEST_F(UpdateAgentTest, AViewIsReadOnlyTitledViewRecordAndAnswersCancelled) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
    addCounterparty("ИП Петров");
    readCounterparty(1);
    const FormCall c = callForm(ViewRecord, [](FormDriver& f) {
      EXPECT_EQ(f.window().caption(), "View Record");
      EXPECT_TRUE(f.readOnly("?KAG:ID"));
      EXPECT_TRUE(f.readOnly("?KAG:NAME"));
      EXPECT_EQ(ui::HtmlHelpManager::WindowTopic(), "UpdateAgent");
      f.press("?OK");
    });
    Relate_KAGENT->Close();
    EXPECT_EQ(c.response, RequestCancelled);
    EXPECT_TRUE(captions().empty());
  });
}

TEST_F(UpdateAgentTest, CtrlHRecallsTheNameButNeverTheNumber) {
  onRegisterThread([&] {
    ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
    insert([](FormDriver& f) {
      f.type("?KAG:NAME", "ИП Петров");
      f.press("?OK");
    });
    const FormCall c = insert([](FormDriver& f) {
      f.historyKey("?KAG:NAME");
      EXPECT_EQ(f.shown("?KAG:NAME"), "ИП Петров");
      f.historyKey("?KAG:ID");
      EXPECT_EQ(f.shown("?KAG:ID").trimmed(), "2");
      f.press("?OK");
    });
    Relate_KAGENT->Close();
    EXPECT_EQ(c.response, RequestCompleted);
    EXPECT_EQ(storedRows("KAGENT.DAT", kColumns), (Rows{"1|ИП Петров", "2|ИП Петров"}))
        << "two counterparties may share a name, never a number";
  });
}

}  // namespace
}  // namespace reg::testing
