; The Windows installer of Sólidos, built by scripts/windows.sh with NSIS (Debian: nsis):
;   makensis -DVERSION=1.0.0 -DPROGRAM_DIR=<the installed folder> -DICON=<Solidos.ico>
;            -DFILE_LIST=<files.nsh> -DSIZE_KB=<its size> -DOUTFILE=<setup.exe> installer.nsi
; FILE_LIST defines the macros InstallFiles and UninstallFiles, one line per file and folder of
; PROGRAM_DIR, so that the uninstaller removes exactly what was installed.
; It installs for the current user, without administrator rights; /S installs silently, and the
; uninstaller's /S uninstalls silently.
; A 64-bit installer for the 64-bit program, Unicode throughout. It speaks Brazilian Portuguese,
; Spanish or English, the one of Windows' display language (Brazilian Portuguese otherwise), and
; shows the licence in that language.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
!include MUI2.nsh
!include "${FILE_LIST}"

!define PRODUCT "Sólidos"
!define PUBLISHER "Quorvane Softwares Ltda."
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane.Solidos"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quorvane\Sólidos"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1046 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1046 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalação do ${PRODUCT}"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "LegalCopyright" "© ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Solidos.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE $(LICENCE)
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one used when Windows' display language is none of them: English, as the
; program itself shows.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Spanish"
LicenseLangString LICENCE ${LANG_PORTUGUESEBR} "${PROGRAM_DIR}\LICENCA.txt"
LicenseLangString LICENCE ${LANG_SPANISH} "${PROGRAM_DIR}\LICENCIA.txt"
LicenseLangString LICENCE ${LANG_ENGLISH} "${PROGRAM_DIR}\LICENSE.txt"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Desinstalar.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Solidos.exe" "" "$INSTDIR\Solidos.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Solidos.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs\Quorvane"  ; the maker's folder, when left empty
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
