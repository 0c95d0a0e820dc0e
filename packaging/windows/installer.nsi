; Installs Velkor UTXO Viewer for the current user alone, with no administrator prompt: the program into
; %LOCALAPPDATA%\Programs\Velkor UTXO Viewer, a Start menu entry, and an entry in Apps & features that
; uninstalls it. Defines given by the build: VERSION, PROGRAM_DIR, ICON, OUTPUT.
; A 64-bit installer for the 64-bit program (and the one Wine in the tests runs).
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Velkor UTXO Viewer"
!define PROGRAM "velkor-utxo-viewer.exe"
!define UNINSTALLER "Uninstall Velkor UTXO Viewer.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\io.velkor.utxoviewer"
; A running copy holds the session's mutex from its first moment, and its hand-over window (a message-only window)
; closes it as the user would when sent WM_CLOSE.
!define RUNNING_MUTEX "Local\io.velkor.utxoviewer"
!define HAND_OVER_CLASS "io.velkor.utxoviewer.hand-over"
!define SYNCHRONIZE 0x00100000
!define HWND_MESSAGE -3
; Tenths of a second a silent run waits for a running copy to end.
!define CLOSE_PATIENCE 300

Name "${PRODUCT}"
OutFile "${OUTPUT}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "velkor"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
; makensis warns of a version block without it; the same holder as packaging/copyright names.
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 Velkor. All rights reserved."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEPAGE_TEXT "This installs ${PRODUCT} ${VERSION} for you alone; it needs no administrator rights.$\r$\n$\r$\nThe viewer shows its window through the Microsoft Edge WebView2 Runtime. Windows 10 and Windows 11 ship it; on other systems, get the Evergreen Runtime from https://developer.microsoft.com/microsoft-edge/webview2/ first."
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The files of a running copy can be neither replaced nor removed. The user is asked to close it; a silent run
; asks the copy itself and waits. Aborts when it keeps running.
!macro CLOSE_RUNNING_COPY un
Function ${un}CloseRunningCopy
  StrCpy $R1 0
  check:
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0'
    StrCmp $0 0 closed
    System::Call 'kernel32::CloseHandle(p r0)'
    IfSilent wait
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running. Close its window, then choose Retry." IDRETRY check
    Abort
  wait:
    IntCmp $R1 ${CLOSE_PATIENCE} gave_up
    IntCmp $R1 0 0 asked asked
    System::Call 'user32::FindWindowExW(p ${HWND_MESSAGE}, p 0, w "${HAND_OVER_CLASS}", p 0) p .r1'
    System::Call 'user32::PostMessageW(p r1, i ${WM_CLOSE}, p 0, p 0)'
  asked:
    IntOp $R1 $R1 + 1
    Sleep 100
    Goto check
  gave_up:
    Abort
  closed:
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_COPY ""
!insertmacro CLOSE_RUNNING_COPY "un."

Function .onInit
  Call CloseRunningCopy
FunctionEnd

Function un.onInit
  Call un.CloseRunningCopy
FunctionEnd

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${PROGRAM_DIR}/${PROGRAM}"
  File "${PROGRAM_DIR}/WebView2Loader.dll"
  ; The viewer API server, for a collector's own ord server (velkor-viewer-api --ord URL), and its demo data.
  File "${PROGRAM_DIR}/velkor-viewer-api.exe"
  SetOutPath "$INSTDIR\viewer-api"
  File /r "${PROGRAM_DIR}/viewer-api/*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "velkor"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The user's settings, window state and token stay: a later install finds them again. Files still in use stay,
; and so do the Start menu entry and the Apps & features entry, so the user can uninstall again later.
Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\${PROGRAM}"
  Delete "$INSTDIR\WebView2Loader.dll"
  Delete "$INSTDIR\velkor-viewer-api.exe"
  RMDir /r "$INSTDIR\viewer-api"
  IfFileExists "$INSTDIR\${PROGRAM}" in_use
  IfFileExists "$INSTDIR\WebView2Loader.dll" in_use
  IfFileExists "$INSTDIR\velkor-viewer-api.exe" in_use
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Return
  in_use:
    MessageBox MB_OK|MB_ICONEXCLAMATION "Files of ${PRODUCT} in $INSTDIR are in use and were not removed. Close the program and uninstall it again." /SD IDOK
    Abort
SectionEnd
