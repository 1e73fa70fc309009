; The Windows installer: a per-user install into %LOCALAPPDATA%\Programs\Bukvareya, in Russian,
; with a Start menu shortcut, an optional desktop shortcut, an entry in Apps and Features and
; an uninstaller that removes what it installed and nothing else.
; Built by make-setup.sh, which defines VERSION, PUBLISHER, ICON, LICENSE, OUTFILE, LISTS (the
; folder of the generated file lists) and SIGN (the command that signs the uninstaller and the
; installer, where a certificate is given).
Unicode true
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PROGRAM "Букварея"
!define EXE "bukvareya.exe"
!define UNINSTALLER "uninstall.exe"
!define ENTRY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bukvareya"
!define LINK "${PROGRAM}.lnk"

Name "«${PROGRAM}»"
OutFile "${OUTFILE}"
!define DEFAULT_DIR "$LOCALAPPDATA\Programs\Bukvareya"
InstallDir "${DEFAULT_DIR}"
BrandingText "${PROGRAM} ${VERSION}"

!ifdef SIGN
  !finalize '${SIGN} "%1"'
  !uninstfinalize '${SIGN} "%1"'
!endif

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PROGRAM}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка игры «${PROGRAM}»"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_WELCOMEPAGE_TEXT "Программа установит игру «${PROGRAM}» ${VERSION} на ваш компьютер, \
только для вас: права администратора не нужны.$\r$\n$\r$\nИгра появится в меню «Пуск», \
а удалить её можно в разделе «Приложения» параметров Windows.$\r$\n$\r$\n\
Нажмите кнопку «Далее», чтобы продолжить."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "${PROGRAM}" SectionProgram
  SectionIn RO
  Call RemovePrevious
  !include "${LISTS}\install.nsh"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${LINK}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
  WriteRegStr HKCU "${ENTRY}" "DisplayName" "${PROGRAM}"
  WriteRegStr HKCU "${ENTRY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${ENTRY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "${ENTRY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${ENTRY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${ENTRY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${ENTRY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${ENTRY}" "NoModify" 1
  WriteRegDWORD HKCU "${ENTRY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${ENTRY}" "EstimatedSize" $0
SectionEnd

Section /o "Ярлык на рабочем столе" SectionDesktop
  CreateShortcut "$DESKTOP\${LINK}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
SectionEnd

; Installing again, or a newer version over an older one: the same folder, unless another is
; given (/D=) or chosen; the desktop shortcut kept where there is one.
Function .onInit
  ReadRegStr $0 HKCU "${ENTRY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
  ${AndIf} $INSTDIR == "${DEFAULT_DIR}"
    StrCpy $INSTDIR $0
  ${EndIf}
  ${If} ${FileExists} "$DESKTOP\${LINK}"
    !insertmacro SelectSection ${SectionDesktop}
  ${EndIf}
FunctionEnd

; The installed copy's own uninstaller takes its files away first, so that none of an older
; version's is left. Run in place (_?=), it does not copy itself elsewhere, and is waited for.
Function RemovePrevious
  ReadRegStr $0 HKCU "${ENTRY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
FunctionEnd

; Only the files installed, each by name: a folder the player chose may hold others. The
; folder and the key above them go too when nothing else is left in them.
Section "Uninstall"
  !include "${LISTS}\uninstall.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"
  Delete "$SMPROGRAMS\${LINK}"
  Delete "$DESKTOP\${LINK}"
  DeleteRegKey HKCU "${ENTRY}"
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
