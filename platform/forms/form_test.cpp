#include "platform/forms/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/forms/controls.h"

namespace zorvic::forms {
namespace {

TEST(FormTest, TwipsArePixelsAtTheScreenResolution) {
  const double dpiX = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  const double dpiY = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  EXPECT_EQ(TwipsToPixelsX(1440), qRound(dpiX));
  EXPECT_EQ(TwipsToPixelsY(2880), qRound(2 * dpiY));
  EXPECT_EQ(PixelsToTwipsX(qRound(dpiX)), 1440);
  EXPECT_EQ(TwipsToPixelsX(0), 0);
}

TEST(FormTest, PlaceComesBackWithinAPixelAndThenUnchanged) {
  const TwipsRect places[] = {{1000, 1000, 6500, 6400}, {0, 0, 15000, 9000}, {2507, 1333, 4001, 3999}};
  for (const TwipsRect& place : places) {
    Form form("frmMain");
    form.SetPlace(place);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const TwipsRect back = form.Place();
    const int pixelX = PixelsToTwipsX(1), pixelY = PixelsToTwipsY(1);
    EXPECT_NEAR(back.left, place.left, pixelX);
    EXPECT_NEAR(back.top, place.top, pixelY);
    EXPECT_NEAR(back.width, place.width, pixelX);
    EXPECT_NEAR(back.height, place.height, pixelY);
    form.SetPlace(back);
    EXPECT_EQ(form.Place(), back);
  }
}

TEST(FormTest, ModelessWindowIsHiddenNotDestroyedAndShownAgain) {
  Form main("frmMain");
  main.Show();
  Form sex("Form3", &main);
  sex.SetCaption("Пол");
  sex.Show();
  EXPECT_TRUE(sex.isVisible());
  EXPECT_TRUE(sex.isWindow());
  EXPECT_EQ(sex.parentWidget(), &main);
  EXPECT_TRUE(sex.close());
  EXPECT_FALSE(sex.isVisible());
  sex.Print("kept");
  sex.Show();
  EXPECT_TRUE(sex.isVisible());
  EXPECT_EQ(sex.Caption(), "Пол");
  EXPECT_EQ(sex.Surface().Lines(), std::vector<std::string>{"kept"});
}

class AboutBox : public Form {
 public:
  explicit AboutBox(QWidget* owner) : Form("frmAbout", owner) {}
  bool unloaded = false;

 protected:
  void Form_Unload() override { unloaded = true; }
};

// Enter presses the default button from a text box or a check box, the
// button with the focus if it is another, and nothing from a list; Esc
// closes only the windows that ask for it.
TEST(FormTest, EnterPressesTheDefaultButtonAndEscClosesWhereTheWindowSaysSo) {
  Form main("frmMain");
  main.Show();
  Form form("Form2", &main);
  auto* box = new TextBox(&form.Surface(), "Text5");
  auto* check = new CheckBox(&form.Surface(), "et_flag");
  auto* list = new ListBox(&form.Surface(), "List1");
  auto* store = new CommandButton(&form.Surface(), "cmd9");
  auto* other = new CommandButton(&form.Surface(), "Cmd10");
  auto* column = new QVBoxLayout(&form.Surface());
  for (QWidget* w : std::initializer_list<QWidget*>{box, check, list, store, other}) column->addWidget(w);
  list->AddItem("row");
  int stored = 0, others = 0;
  store->OnClick([&] { ++stored; });
  other->OnClick([&] { ++others; });
  form.SetDefaultButton(store);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(store->isDefault());

  const struct {
    QWidget* focus;
    int stored, others;
  } cases[] = {{box, 1, 0}, {check, 1, 0}, {other, 0, 1}, {store, 1, 0}, {list, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus->objectName().toStdString());
    stored = others = 0;
    c.focus->setFocus();
    QTest::keyClick(c.focus, Qt::Key_Return);
    QTest::keyClick(c.focus, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(stored, 2 * c.stored);
    EXPECT_EQ(others, 2 * c.others);
  }

  box->setFocus();
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  form.SetEscapeCloses();
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

TEST(FormTest, ModalWindowReturnsWhenClosed) {
  Form main("frmMain");
  main.Show();
  AboutBox about(&main);
  bool wasModal = false;
  QTimer::singleShot(0, [&] {
    wasModal = QApplication::activeModalWidget() == &about;
    about.close();
  });
  about.ShowModal();
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(about.unloaded);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace zorvic::forms
