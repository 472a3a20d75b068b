// TForm2, the settings dialog: an about text and one check box that switches
// between the built-in verse lists and the verse file, by renaming the file
// between "kveloscr.dat" (read) and "kveloscr.dt0" (not read). It also holds
// the four hidden verse lists, so it is created in both modes.
#pragma once
#include "platform/form.h"
#include "platform/memo.h"
#include "verses/verse_lists.h"

namespace kvelo {

class TForm1;

struct TCheckBox {
  bool Checked = false;
};

class TForm2 : public TForm {
 public:
  TForm2(TApplication& application, TForm1& form1);
  ~TForm2() override;

  // Components, in creation order.
  TMemo Memo1;       // general list
  TCheckBox CheckBox1;
  TMemo Memonastav;  // the about text
  TMemo MemoPos;     // Lent
  TMemo MemoVel;     // Easter season
  TMemo MemoVan;     // Christmas season

  TForm1& Form1;

  void FormCreate() override;
  void Button1Click();

  const TMemo& VerseMemo(VerseList list) const;
};

}  // namespace kvelo
