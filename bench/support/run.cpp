#include "bench/support/run.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "bench/support/sample_certificates.h"
#include "data/files.h"
#include "platform/core/heap.h"
#include "platform/files/record_file.h"
#include "platform/services/error_class.h"
#include "platform/services/ini_class.h"

namespace bench {

namespace {

std::string& folder() {
  static std::string path;
  return path;
}

// The samples are made in the work folder, or kept and used again from run to run in
// the folder $KESTROW_BENCH_SAMPLES when it is set (making the larger ones takes a while).
std::string sampleFolder(int certificates) {
  const char* kept = std::getenv("KESTROW_BENCH_SAMPLES");
  return std::string(kept && *kept ? kept : workFolder().c_str()) + "/sample-" + std::to_string(certificates);
}

// A sample once made whole carries this file.
constexpr const char* kMadeMark = "/.made";

// The sample files in the current directory: the certificates, a few thousand
// counterparties, and three animals on every tenth certificate.
void makeSample(int certificates) {
  files::Connection connection;
  data::Forma1Record frm{};
  data::KagentRecord kag{};
  data::AnimRecord ani{};
  files::RecordFile forma1{connection, data::FORMA1, &frm};
  files::RecordFile kagent{connection, data::KAGENT, &kag};
  files::RecordFile anim{connection, data::ANIM, &ani};
  for (files::RecordFile* f : {&forma1, &kagent, &anim})
    if (f->attach(files::Connection::Mode::Create) || f->createTable()) std::exit(1);
  files::Transaction t(connection);
  if (t.start()) std::exit(1);
  for (int i = 0; i < certificates; ++i) {
    core::clearRecord(&frm, data::Forma1Record::layout());
    sample::fillCertificate(frm, i);
    if (forma1.add()) std::exit(1);
    for (int n = 0; i % 10 == 0 && n < 3; ++n) {
      core::clearRecord(&ani, data::AnimRecord::layout());
      ani.NFORM = 1000000 + i;
      ani.NPP = n + 1;
      ani.INVENT = "RU-" + std::to_string(450000 + i * 3 + n);
      ani.KICHKA = n == 0 ? "Зорька" : n == 1 ? "Буренка" : "Пеструшка";
      if (anim.add()) std::exit(1);
    }
  }
  for (int i = 0; i < sample::kCounterparties; ++i) {
    kag.ID = i + 1;
    kag.NAME = sample::counterpartyName(i);
    if (kagent.add()) std::exit(1);
  }
  if (t.commit()) std::exit(1);
}

std::map<std::string, ChildRun>& childRuns() {
  static std::map<std::string, ChildRun> runs;
  return runs;
}

}  // namespace

const std::string& workFolder() { return folder(); }

bool addChildRun(const char* name, ChildRun run) { return childRuns().emplace(name, run).second; }

std::string runChild(const char* name, const std::vector<std::string>& args) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QStringList arguments{QString::fromUtf8(name)};
  for (const std::string& a : args) arguments << QString::fromStdString(a);
  child.start(QCoreApplication::applicationFilePath(), arguments);
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return {};
  return child.readAllStandardOutput().toStdString();
}

void dropFromCache(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) continue;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
  }
}

void readIntoCache(const std::vector<std::string>& paths) {
  std::vector<char> block(1 << 20);
  for (const std::string& path : paths) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) continue;
    while (read(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
  }
}

void useSample(int certificates) {
  static std::set<int> made;
  const std::string at = sampleFolder(certificates);
  if (made.insert(certificates).second && !QFile::exists(QString::fromStdString(at + kMadeMark))) {
    QDir(QString::fromStdString(at)).removeRecursively();
    QDir().mkpath(QString::fromStdString(at));
    // Made by a child process, so that the memory the writing took is not counted in
    // this one's.
    const pid_t child = fork();
    if (child == 0) {
      if (chdir(at.c_str()) != 0) _exit(1);
      makeSample(certificates);
      _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "the sample of %d certificates could not be made\n", certificates);
      std::exit(1);
    }
    QFile(QString::fromStdString(at + kMadeMark)).open(QIODevice::WriteOnly);
  }
  QDir::setCurrent(QString::fromStdString(at));
}

}  // namespace bench

int main(int argc, char** argv) {
  // The heap behaves as in the program, so the memory figures are the program's.
  core::returnLargeBlocksWhenFreed();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // A failure must show, not end the run silently.
  services::setMessageDisplay([](const services::MessageRequest& m) {
    std::fprintf(stderr, "message: %s: %s\n", m.caption.c_str(), m.lines.empty() ? "" : m.lines.front().c_str());
    return m.defaultButton;
  });
  if (argc > 1)
    if (const auto run = bench::childRuns().find(argv[1]); run != bench::childRuns().end())
      return run->second(argc - 2, argv + 2);
  int result = 0;
  {
    QTemporaryDir work(QDir::tempPath() + "/kestrow-bench-XXXXXX");
    if (!work.isValid()) return 1;
    bench::folder() = work.path().toStdString();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    services::setProfileDirectory(bench::folder());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
      result = 1;
    } else {
      benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    services::setProfileDirectory({});
    QDir::setCurrent(previous);
  }
  return result;
}
