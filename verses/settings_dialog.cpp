#include "verses/settings_dialog.h"

#include "platform/files.h"
#include "saver/form1.h"
#include "verses/verse_file.h"

namespace kvelo {

TForm2::TForm2(TApplication& application, TForm1& form1) : TForm(application), Form1(form1) {
  Caption = ShortString::FromUtf8("Nastavení");
  BorderStyle = TBorderStyle::bsDialog;
  Position = TPosition::poScreenCenter;
  LoadVerseList(Memo1, VerseList::General);
  LoadVerseList(MemoPos, VerseList::Lent);
  LoadVerseList(MemoVel, VerseList::EasterSeason);
  LoadVerseList(MemoVan, VerseList::ChristmasSeason);
  Memo1.Visible = MemoPos.Visible = MemoVel.Visible = MemoVan.Visible = false;
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {
  Width = 350;
  Height = 250;
  if (FileExists(Application.Rt.ProgramDirectory + kVerseFileName)) {
    CheckBox1.Checked = true;
    Form1.UseVerseFile = true;
  }
}

void TForm2::Button1Click() {}

const TMemo& TForm2::VerseMemo(VerseList list) const {
  switch (list) {
    case VerseList::General: return Memo1;
    case VerseList::Lent: return MemoPos;
    case VerseList::EasterSeason: return MemoVel;
    case VerseList::ChristmasSeason: return MemoVan;
  }
  return Memo1;
}

}  // namespace kvelo
