// Start-up and the saver window's input: the mode by the first argument,
// the settings branch of the first tick, and what ends the saver.
#include <gtest/gtest.h>

#include <string>

#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::BlockFont;
using testing::SaverRig;
using testing::ScopedFontEngine;

// The switch must match as a whole: blanks around it, a second dash or a longer word all give the
// settings mode. The huge argument is there for its size, and the message prints only its first 20
// characters.
TEST(StartUpTest, OnlyTheSixSaverSwitchesRunTheSaver) {
  struct Case {
    std::vector<std::string> arguments;
    bool saver;
  } cases[] = {
      {{"/s"}, true},
      {{"/S"}, true},
      {{"-s"}, true},
      {{"-S"}, true},
      {{"s"}, true},
      {{"S"}, true},
      {{"/s", "/c", "more"}, true},  // only the first argument counts
      {{}, false},
      {{""}, false},
      {{"/c"}, false},
      {{"/c:1234"}, false},
      {{"/p", "77"}, false},
      {{"/s2"}, false},
      {{"/sx"}, false},
      {{" /s"}, false},
      {{"/s "}, false},
      {{"--s"}, false},
      {{"\xff\xfe/s"}, false},
      {{std::string(1 << 20, 's')}, false},
  };
  // No tick is run: the window state already tells the mode once the rig is built. The message
  // tests for an empty list first, as arguments[0] does not exist there.
  for (const Case& c : cases) {
    SaverRig rig({.Screen = {640, 480}, .Arguments = c.arguments});
    const bool saver = rig.f.WindowState == TWindowState::wsMaximized;
    EXPECT_EQ(saver, c.saver) << (c.arguments.empty() ? "(none)" : c.arguments[0].substr(0, 20));
  }
}

TEST(StartUpTest, TenThousandArgumentsStillGiveTheModeOfTheFirst) {
  std::vector<std::string> arguments(10000, "x");
  arguments[0] = "-S";
  SaverRig rig({.Screen = {640, 480}, .Arguments = arguments});
  EXPECT_EQ(rig.f.WindowState, TWindowState::wsMaximized);
}

// The fields of RunTime are given in order: arguments, program folder, clock, seed. The switch is
// a valid "/s", so only the running instance can be what keeps the screen black and the host's
// time at 0.
TEST(StartUpTest, SecondInstanceShowsNothingAndEndsWithZero) {
  HeadlessHost host(640, 480);
  FixedClock clock({15, 7, 2001});
  RunTime run_time{{"/s"}, "/nonexistent/", &clock, 1};
  EXPECT_EQ(RunKvelo(host, run_time, /*another_instance_running=*/true), 0);
  EXPECT_EQ(testing::NonBlackPixels(host.Screen()), 0);
  EXPECT_EQ(host.Milliseconds(), 0);  // no tick ran
}

// The empty argument list selects the settings mode. OnModal plays the user: it checks which form
// came up and gives it a result, and the counter proves that the dialog was not opened again by a
// later tick.
TEST(StartUpTest, SettingsModeShowsTheDialogOnceThenEnds) {
  BlockFont font;
  ScopedFontEngine use_font(font);
  HeadlessHost host(640, 480);
  FixedClock clock({15, 7, 2001});
  RunTime run_time{{}, "/nonexistent/", &clock, 1};
  int dialogs = 0;
  host.OnModal = [&](TForm& form) {
    ++dialogs;
    EXPECT_NE(dynamic_cast<TForm2*>(&form), nullptr);
    form.ModalResult = 1;
  };
  EXPECT_EQ(RunKvelo(host, run_time, false), 0);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(testing::NonBlackPixels(host.Screen()), 0);  // no step of the timeline ran
}

// With no arguments the first tick would open the dialog. The key comes before that tick, and the
// tick is then run all the same to show that an ended application opens nothing.
TEST(StartUpTest, KeyOnTheMinimizedWindowBeforeTheFirstTickEndsWithoutTheDialog) {
  SaverRig rig({.Screen = {640, 480}, .Arguments = {}});
  rig.f.FormKeyDown(VK_OTHER, 0);
  EXPECT_TRUE(rig.app.Terminated());
  rig.Tick();
  EXPECT_EQ(rig.host.ShownModalCount, 0);
}

// The order of the members matters: use_font stores the address of font, so font is built first
// and destroyed after it. The rig comes last and goes first, so the engine is in place for the
// rig's whole life. Rigs made inside a test body also draw with this font.
class SaverInputTest : public ::testing::Test {
 protected:
  BlockFont font;
  ScopedFontEngine use_font{font};
  SaverRig rig;
};

// Each event is measured against the one before it, and each axis on its own. A drift from 0 to 24
// in steps of 4 goes on for ever, while 8 to 14 is a step of 6 and ends the saver. Exactly 4 is
// still allowed. The first event has nothing to be measured against, so even (5000, -300) passes.
TEST_F(SaverInputTest, MovementOfMoreThanFourPixelsOnOneAxisEndsTheSaver) {
  struct Case {
    const char* name;
    std::vector<TPoint> moves;
    bool ends;
  } cases[] = {
      {"first event, however far", {{5000, -300}}, false},
      {"4 on both axes", {{100, 100}, {104, 104}}, false},
      {"5 on x", {{100, 100}, {105, 100}}, true},
      {"5 on y", {{100, 100}, {100, 95}}, true},
      {"3 and 3 (no diagonal distance)", {{100, 100}, {103, 103}, {106, 106}}, false},
      {"slow drift of 4 a move", {{0, 0}, {4, 4}, {8, 8}, {12, 12}, {16, 16}, {20, 20}, {24, 24}}, false},
      {"a jump after a drift", {{0, 0}, {4, 0}, {8, 0}, {14, 0}}, true},
  };
  // A fresh rig for each case, as the last mouse position and the ended state would carry over to
  // the next one.
  for (const Case& c : cases) {
    SaverRig r;
    r.Tick();
    for (const TPoint& p : c.moves) r.f.FormMouseMove(0, p.X, p.Y);
    EXPECT_EQ(r.app.Terminated(), c.ends) << c.name;
  }
}

// Every key, button and turn of a wheel ends the saver on the tick it comes
// in; drawn into another program's window (a preview, xscreensaver) it
// ends on none of them, the input being that program's.
TEST_F(SaverInputTest, EveryKeyButtonAndWheelEndsTheSaverButNotThePreview) {
  // The lambdas capture nothing, so they convert to plain function pointers, and both loops below
  // can run the same table on different forms.
  struct Case {
    const char* name;
    void (*act)(TForm1&);
  } cases[] = {
      {"Shift alone", [](TForm1& f) { f.FormKeyDown(VK_SHIFT, ssShift); }},
      {"a letter", [](TForm1& f) { f.FormKeyDown('A', 0); }},
      {"a character", [](TForm1& f) { f.FormKeyPress('a'); }},
      {"left button", [](TForm1& f) { f.FormMouseDown(TMouseButton::mbLeft, 0, 1, 1); }},
      {"right button", [](TForm1& f) { f.FormMouseDown(TMouseButton::mbRight, 0, 1, 1); }},
      {"middle button", [](TForm1& f) { f.FormMouseDown(TMouseButton::mbMiddle, 0, 1, 1); }},
      {"back button", [](TForm1& f) { f.FormMouseDown(TMouseButton::mbExtra1, 0, 1, 1); }},
      {"forward button", [](TForm1& f) { f.FormMouseDown(TMouseButton::mbExtra2, 0, 1, 1); }},
      {"wheel up", [](TForm1& f) { f.FormMouseWheel(TWheelAxis::Vertical, 120, 0); }},
      {"wheel down", [](TForm1& f) { f.FormMouseWheel(TWheelAxis::Vertical, -120, 0); }},
      {"a fine wheel step", [](TForm1& f) { f.FormMouseWheel(TWheelAxis::Vertical, 1, 0); }},
      {"wheel right", [](TForm1& f) { f.FormMouseWheel(TWheelAxis::Horizontal, 120, 0); }},
      {"wheel left", [](TForm1& f) { f.FormMouseWheel(TWheelAxis::Horizontal, -120, 0); }},
      {"wheel with Ctrl", [](TForm1& f) { f.FormMouseWheel(TWheelAxis::Vertical, 120, ssCtrl); }},
  };
  for (const Case& c : cases) {
    SaverRig r;
    r.Tick(50);
    const int64_t at = r.host.Milliseconds() + 7;  // between two ticks
    r.host.QueueInput(at, [&r, act = c.act] { act(r.f); });
    // The limit of ten turns makes an input that is ignored fail the test instead of hanging it.
    // The time check then holds the end to within one timer interval of the input.
    for (int turns = 0; turns < 10 && !r.app.Terminated(); ++turns) r.host.Wake(r.app);
    EXPECT_TRUE(r.app.Terminated()) << c.name;
    EXPECT_LE(r.host.Milliseconds(), at + r.f.Timer1.Interval) << c.name;
  }
  // The preview is put together by hand because the rig's options have no setting for the hosting.
  // The input goes straight to the form, with ticks before and after it. Step above 0 shows that
  // the timeline really ran, so the saver was not merely idle when it ignored the input.
  for (const Case& c : cases) {
    HeadlessHost host(400, 300);
    FixedClock clock({15, 7, 2001});
    RunTime run_time{{"/s"}, "/nonexistent/", &clock, 1};
    TApplication app(host, run_time);
    TForm1& preview = *CreateKveloForms(app, SaverHosting::Embedded).Form1;
    preview.Show();
    host.RunTicks(app, 50);
    c.act(preview);
    host.RunTicks(app, 50);
    EXPECT_FALSE(app.Terminated()) << "the preview ended on " << c.name;
    EXPECT_GT(preview.Step, 0) << c.name;
  }
}

// The cursor is jiggled at show and on every tick; mouse events made from
// those positions never end the saver.
TEST_F(SaverInputTest, JiggleNeverEndsTheSaver) {
  rig.host.RecordCursorMoves = true;
  rig.Tick(300);
  ASSERT_EQ(rig.host.CursorMoves.size(), 900u);
  for (const TPoint& p : rig.host.CursorMoves) rig.f.FormMouseMove(0, p.X, p.Y);
  EXPECT_FALSE(rig.app.Terminated());
  EXPECT_EQ(rig.host.CursorPos(), (TPoint{100, 100}));
}

}  // namespace
}  // namespace kvelo
