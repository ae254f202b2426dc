// The register as the user sees it, with a few dozen certificates: the picture goes to
// register.png in the test's own folder, or in the folder KESTROW_SHOTS names when it
// is set, for a look; the painted lists are checked for their stripes and their
// selection colour.

#include <QDir>
#include <QImage>

#include "tests/register/certificate_register_fixture.h"

namespace reg::browse_testing {
namespace {

constexpr const char* kCounterparties[] = {"ООО \"Агрофирма Заречье\"",     "ИП Смирнов Алексей Петрович",
                                           "СПК \"Колхоз Россия\"",         "АО \"Тверской бекон\"",
                                           "ЗАО \"Племзавод Калининский\"", "ИП Кузнецова Мария Ивановна",
                                           "ООО \"Мясокомбинат Волжский\""};
constexpr const char* kDescriptions[] = {"крупный рогатый скот", "свиньи на убой",  "овцы романовской породы",
                                         "лошади верховые",      "козы зааненские", "телята молочные"};
constexpr const char* kStatuses[] = {"Выдано", "Выдано", "Выдано", "Испорчено", "Выдано", "Образец"};
constexpr const char* kNames[] = {"Зорька", "Буренка", "Майка", "Ночка", "Пеструшка", "Звездочка"};

void screenData() {
  for (const char* name : kCounterparties) addCounterparty(name);
  for (int i = 0; i < 36; ++i)
    addCertificate({.number = 2024100 + i,
                    .issued = day(1 + i % 12, 1 + (i * 7) % 28),
                    .recipient = kCounterparties[i % 7],
                    .status = kStatuses[i % 6],
                    .description = kDescriptions[i % 6],
                    .issuerTitle = "Главный ветеринарный врач",
                    .issuer = "Соколов Дмитрий Андреевич"});
  for (int i = 0; i < 12; ++i) {
    const std::string invent = "RU-" + std::to_string(450100 + i);
    addAnimal({.certificate = 2024103 + (i % 3) * 7,
               .name = kNames[i % 6],
               .invent = invent.c_str()});  // АО "Тверской бекон"'s first three
  }
}

QColor colorOf(std::int32_t colorref) { return {colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF}; }

class RegisterScreenshotTest : public RegisterTest {};

TEST_F(RegisterScreenshotTest, TheRegisterPaintsItsListsWithStripesAndSelection) {
  withRegister(screenData, [](RegisterDriver& r) {
    r.key("?BROWSE:1", Qt::Key_Down);  // the counterparty first in the list, its second certificate
    const QImage shot = r.window().host()->grab().toImage();
    const QString shots = qEnvironmentVariable("KESTROW_SHOTS", QStringLiteral("."));
    QDir().mkpath(shots);
    EXPECT_TRUE(shot.save(QDir(shots).filePath(QStringLiteral("register.png"))));

    QTableView* certificates = r.view("?BROWSE:1");
    ASSERT_GE(certificates->model()->rowCount(), 4);
    const QImage list = certificates->viewport()->grab().toImage();
    const auto pixelIn = [&](int row, int column) {
      const QRect cell = certificates->visualRect(certificates->model()->index(row, column));
      return list.pixelColor(cell.left() + 3, cell.top() + 2);
    };
    EXPECT_EQ(pixelIn(2, 3), colorOf(0xDCEBEF));  // the third row is striped
    EXPECT_EQ(pixelIn(3, 3), colorOf(0xFFFFFF));  // the fourth is not
    EXPECT_EQ(pixelIn(1, 0), colorOf(0xDCFEFD));  // the highlighted cell
  });
}

}  // namespace
}  // namespace reg::browse_testing
