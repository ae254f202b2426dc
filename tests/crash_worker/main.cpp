// A station that changes the data files without pause, to be killed at any moment by
// the crash-consistency test. It renames counterparties (their certificates follow),
// renumbers certificates (their animals follow), deletes certificates (their animals
// go too) and adds certificates with their animals in one transaction. Every
// certificate carries in FRM:F10 how many animals it has, so that a half-done
// change shows as a certificate whose animals are not all there.
//
// Usage: kestrow_crash_worker DIRECTORY SEED. Prints "ready" once the files are set
// up and open, then works until it is killed; with the seed 0 it ends there, as a
// station that only opens the files.

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <random>
#include <string>

#include "data/thread_data.h"
#include "platform/files/connection.h"

namespace {

constexpr int kCounterparties = 6;
constexpr int kCertificates = 24;

std::string counterpartyName(int i, int generation) {
  return "Контрагент " + std::to_string(i) + " / " + std::to_string(generation);
}

bool addCertificate(int number, const std::string& counterparty, int animals) {
  files::Transaction t(Access_FORMA1->File().connection());
  if (t.start()) return false;
  if (Access_FORMA1->PrimeRecord() != services::Benign) return false;
  FRM.NOMSV = number;
  FRM.F2 = counterparty;
  FRM.F10 = std::to_string(animals);
  if (Access_FORMA1->TryInsert() != services::Benign) return false;
  for (int n = 1; n <= animals; ++n) {
    if (Access_ANIM->PrimeRecord() != services::Benign) return false;
    ANI.NFORM = number;
    ANI.NPP = n;
    ANI.KICHKA = "Бурёнка " + std::to_string(n);
    if (Access_ANIM->TryInsert() != services::Benign) return false;
  }
  return !t.commit();
}

// The certificates' numbers and the counterparties' names as they are now.
struct State {
  std::vector<int> numbers;
  std::vector<std::string> names;
  int nextNumber = 1;
};

State readState() {
  State s;
  Access_FORMA1->Set(data::FRM_K1);
  while (Access_FORMA1->TryNext() == services::Benign) {
    s.numbers.push_back(int(FRM.NOMSV.toInt()));
    s.nextNumber = std::max(s.nextNumber, s.numbers.back() + 1);
  }
  Access_KAGENT->Set(data::KAG_K1);
  while (Access_KAGENT->TryNext() == services::Benign) s.names.push_back(KAG.NAME.str());
  return s;
}

void setUp() {
  if (Access_KAGENT->Records() > 0) return;
  for (int i = 0; i < kCounterparties; ++i) {
    Access_KAGENT->PrimeRecord();
    KAG.NAME = counterpartyName(i, 0);
    Access_KAGENT->Insert();
  }
  // One certificate with many animals, so that its renumbering and deletion take long.
  for (int n = 1; n <= kCertificates; ++n)
    addCertificate(n, counterpartyName(n % kCounterparties, 0), n == 1 ? 400 : 3);
}

void work(std::mt19937& random) {
  State s = readState();
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  int generation = 1;
  for (;;) {
    switch (pick(4)) {
      case 0: {  // rename a counterparty
        const std::size_t i = pick(s.names.size());
        KAG.NAME = s.names[i];
        if (Access_KAGENT->TryFetch(data::KAG_K2) != services::Benign) break;
        Relate_KAGENT->Save();
        s.names[i] = counterpartyName(int(i), generation++);
        KAG.NAME = s.names[i];
        Relate_KAGENT->Update(true);
        break;
      }
      case 1: {  // renumber a certificate
        if (s.numbers.empty()) break;
        const std::size_t i = pick(s.numbers.size());
        FRM.NOMSV = s.numbers[i];
        if (Access_FORMA1->TryFetch(data::FRM_K1) != services::Benign) break;
        Relate_FORMA1->Save();
        s.numbers[i] = s.nextNumber++;
        FRM.NOMSV = s.numbers[i];
        Relate_FORMA1->Update(true);
        break;
      }
      case 2: {  // delete a certificate
        if (s.numbers.size() < 4) break;
        const std::size_t i = pick(s.numbers.size());
        FRM.NOMSV = s.numbers[i];
        if (Access_FORMA1->TryFetch(data::FRM_K1) != services::Benign) break;
        if (Relate_FORMA1->Delete(false) == services::Benign) s.numbers.erase(s.numbers.begin() + std::ptrdiff_t(i));
        break;
      }
      default: {  // add a certificate with its animals
        const int number = s.nextNumber++;
        if (addCertificate(number, s.names[pick(s.names.size())], 1 + int(pick(200)))) s.numbers.push_back(number);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: kestrow_crash_worker DIRECTORY SEED\n");
    return 2;
  }
  data::installThreadData();
  threads::ThreadContext context;
  threads::ThreadContext::Scope scope(context);
  services::setMessageDisplay([](const services::MessageRequest& m) {
    std::fprintf(stderr, "message: %s\n", m.caption.c_str());
    for (const std::string& line : m.lines) std::fprintf(stderr, "  %s\n", line.c_str());
    return m.defaultButton;
  });
  // Every file in use before the first transaction: none is opened inside one.
  if (Relate_FORMA1->Open() != services::Benign || Relate_KAGENT->Open() != services::Benign ||
      Access_ANIM->UseFile() != services::Benign)
    return 1;
  setUp();
  const unsigned seed = static_cast<unsigned>(std::stoul(argv[2]));
  std::printf("ready\n");
  std::fflush(stdout);
  if (seed == 0) return 0;
  std::mt19937 random(seed);
  work(random);
}
