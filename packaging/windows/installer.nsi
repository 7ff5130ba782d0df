; Run by packaging/make-download, which defines VERSION, OUTPUT, SOURCE (the files to ship) and REMOVALS
; (one Delete or RMDir for each file and folder of the data).

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

Name "Velvane ${VERSION}"
OutFile "${OUTPUT}"
BrandingText "Mossvinde"
InstallDir "$PROGRAMFILES64\Mossvinde\Velvane"

!define VST3_DIR "$COMMONFILES64\VST3"
!define VST2_DIR "$PROGRAMFILES64\VSTPlugins"
!define DATA_HOME "$APPDATA" ; ProgramData, in the all-users context
!define DATA_DIR "${DATA_HOME}\Mossvinde\Velvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velvane"
!define ALL_USERS "*S-1-5-32-545" ; the Users group, in any language

!include MUI2.nsh
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

!macro LetUsersWrite folder inheritance
    nsExec::ExecToLog '"$SYSDIR\icacls.exe" "${folder}" /grant ${ALL_USERS}:${inheritance}M'
    Pop $0
    StrCmp $0 0 +2
        MessageBox MB_ICONEXCLAMATION "Only administrators will be able to save to ${folder}." /SD IDOK
!macroend

Section "VST3 plug-in" Vst3
    SetOutPath "${VST3_DIR}"
    File /r "${SOURCE}/Velvane.vst3"
SectionEnd

Section "VST2 plug-in" Vst2
    SetOutPath "${VST2_DIR}"
    File "${SOURCE}/Velvane.dll"
SectionEnd

Section "Pianos, presets and art" Data
    SectionIn RO
    SetShellVarContext all
    SetOutPath "${DATA_DIR}"
    File /r "${SOURCE}/Mossvinde/Velvane/*"

    ; The settings file lies in the data folder itself. The factory folders below it stay read-only.
    CreateDirectory "${DATA_DIR}\User Presets"
    !insertmacro LetUsersWrite "${DATA_DIR}" "(OI)(NP)"
    !insertmacro LetUsersWrite "${DATA_DIR}\User Presets" "(OI)(CI)"

    SetOutPath "$INSTDIR"
    File "${SOURCE}/README.md"
    File "${SOURCE}/LICENSE"
    File /r "${SOURCE}/docs"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "Velvane"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "Mossvinde"
    WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\Uninstall.exe"'
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
!insertmacro MUI_DESCRIPTION_TEXT ${Vst3} "For most DAWs. Goes to ${VST3_DIR}."
!insertmacro MUI_DESCRIPTION_TEXT ${Vst2} "For older DAWs. Goes to ${VST2_DIR}."
!insertmacro MUI_DESCRIPTION_TEXT ${Data} "Your own presets, pianos and settings are kept."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section Uninstall
    SetShellVarContext all
    RMDir /r "${VST3_DIR}\Velvane.vst3"
    Delete "${VST2_DIR}\Velvane.dll"

    ; File by file, and folders only when empty: whatever the user has added stays.
    RMDir "${DATA_DIR}\User Presets"
    !include "${REMOVALS}"

    Delete "$INSTDIR\README.md"
    Delete "$INSTDIR\LICENSE"
    RMDir /r "$INSTDIR\docs"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$PROGRAMFILES64\Mossvinde"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
