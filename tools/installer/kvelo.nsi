; Kvelo's Windows installer, kvelo-VERSION-setup.exe: kvelo.scr into the
; system folder, an entry in the installed programs with an uninstaller in
; Program Files\Kvelo, and Kvelo chosen as the screen saver. Built by the
; `installer` target of the Windows build (cmake/win32.cmake), which defines
; KVELO_VERSION, KVELO_SCR, KVELO_ICON and KVELO_OUTFILE. UTF-8 source.

Unicode true
; A 64-bit installer, like the saver: $SYSDIR is the real C:\Windows\System32
; and HKLM\Software the 64-bit view. A 32-bit one would have its writes there
; redirected by WOW64 to SysWOW64 and Software\WOW6432Node, where the
; Control Panel never looks for a 64-bit screen saver.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include LogicLib.nsh
!include MUI2.nsh

!define KVELO_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvelo"
!define KVELO_DESKTOP_KEY "Control Panel\Desktop"
; Where the installer keeps the screen saver that Kvelo replaced, so that the
; uninstaller can give it back.
!define KVELO_OWN_KEY "Software\Kvelo"
!define KVELO_PUBLISHER "Kvelo developers"

Name "Kvelo ${KVELO_VERSION}"
OutFile "${KVELO_OUTFILE}"
InstallDir "$PROGRAMFILES64\Kvelo"
BrandingText "Kvelo ${KVELO_VERSION}"

!define MUI_ICON "${KVELO_ICON}"
!define MUI_UNICON "${KVELO_ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Spořič obrazovky Kvelo ${KVELO_VERSION} se nainstaluje do systémové složky \
  Windows ($SYSDIR\kvelo.scr) a bude vybrán jako spořič obrazovky.$\r$\n$\r$\n\
  Vlastní verše si každý uživatel může uložit do souboru %APPDATA%\Kvelo\kveloscr.dat.$\r$\n$\r$\n\
  Instalaci spustíte kliknutím na tlačítko Instalovat."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
; A silent install (/S) shows no pages, so it never opens the dialog.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Otevřít nastavení spořiče obrazovky"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Spořič obrazovky Kvelo ${KVELO_VERSION} bude odebrán ze systémové složky \
  ($SYSDIR\kvelo.scr) a jeho odinstalační program z následující složky. Soubory veršů \
  (kveloscr.dat) zůstanou. Odinstalaci spustíte kliknutím na tlačítko Odinstalovat."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Czech"

VIProductVersion "${KVELO_VERSION}.0.0"
VIFileVersion "${KVELO_VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductName" "Kvelo"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductVersion" "${KVELO_VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileVersion" "${KVELO_VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileDescription" "Instalace spořiče obrazovky Kvelo ${KVELO_VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "CompanyName" "${KVELO_PUBLISHER}"
VIAddVersionKey /LANG=${LANG_CZECH} "LegalCopyright" "© 2026 ${KVELO_PUBLISHER}"

Function .onInit
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_ICONSTOP "Instalace spořiče Kvelo potřebuje práva správce." /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Section "Kvelo"
  SetRegView 64
  SetOutPath "$SYSDIR"
  File "/oname=kvelo.scr" "${KVELO_SCR}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${KVELO_UNINSTALL_KEY}" "DisplayName" "Kvelo ${KVELO_VERSION}"
  WriteRegStr HKLM "${KVELO_UNINSTALL_KEY}" "DisplayVersion" "${KVELO_VERSION}"
  WriteRegStr HKLM "${KVELO_UNINSTALL_KEY}" "Publisher" "${KVELO_PUBLISHER}"
  WriteRegStr HKLM "${KVELO_UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\kvelo.scr,0"
  WriteRegStr HKLM "${KVELO_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KVELO_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KVELO_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KVELO_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KVELO_UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${KVELO_UNINSTALL_KEY}" "EstimatedSize" $0

  ; Kvelo becomes the screen saver of the user who installs it (for an
  ; elevation with another account's password, of that account).
  ReadRegStr $0 HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $0 != ""
  ${AndIf} $0 != "$SYSDIR\kvelo.scr"
    WriteRegStr HKCU "${KVELO_OWN_KEY}" "PreviousScreenSaver" $0
  ${EndIf}
  WriteRegStr HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\kvelo.scr"
SectionEnd

; The Control Panel's screen-saver page with Kvelo chosen, as Windows itself
; opens it for a .scr's "Install" (the path unquoted, as there).
Function OpenScreenSaverSettings
  Exec '"$SYSDIR\rundll32.exe" desk.cpl,InstallScreenSaver $SYSDIR\kvelo.scr'
FunctionEnd

; Only what the installer put there goes: a verse file an administrator laid
; beside the saver, and every user's own in %APPDATA%\Kvelo, stay.
Section "Uninstall"
  SetRegView 64
  Delete /REBOOTOK "$SYSDIR\kvelo.scr"
  ; The uninstaller runs from a copy in %TEMP%, which may start before the
  ; original has ended; the file of a running program cannot be deleted.
  ${For} $0 1 20
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${Break}
    ${EndIf}
    Sleep 250
  ${Next}
  Delete /REBOOTOK "$INSTDIR\uninstall.exe"
  RMDir /REBOOTOK "$INSTDIR"
  DeleteRegKey HKLM "${KVELO_UNINSTALL_KEY}"

  ; The screen saver goes back to the one Kvelo replaced, or to none, rather
  ; than naming a file that is gone.
  ReadRegStr $0 HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE"
  ReadRegStr $1 HKCU "${KVELO_OWN_KEY}" "PreviousScreenSaver"
  ${If} $0 == "$SYSDIR\kvelo.scr"
    ${If} $1 != ""
    ${AndIf} ${FileExists} $1
      WriteRegStr HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE" $1
    ${Else}
      DeleteRegValue HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${EndIf}
  ${EndIf}
  DeleteRegValue HKCU "${KVELO_OWN_KEY}" "PreviousScreenSaver"
  DeleteRegKey /ifempty HKCU "${KVELO_OWN_KEY}"
SectionEnd
