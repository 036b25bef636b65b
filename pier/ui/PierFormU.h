// The pier scour window "Pier Local Scour": the project page with the six pier cases and the units
// option, the pier data page, the footing and pile group page and the Output page, the File, Run
// and Help menus and the pick menus of the correction factors. The problem lives in the pier
// module data (pier/PierData.h); the window moves its edits into a PierFormTexts value, the core
// turns that into module data (ReadPierInput) or a pier scour file, and the run
// (pier/PierScour.h) with its report (pier/PierReportHook.h) fills the Output page. File handling
// is the shared project document (New, Open, Save, Save as, recent files in "HISTORY2.HST", the
// save prompt).
#pragma once

#include "document/ProjectDocument.h"
#include "pier/PierInput.h"
#include "platform/ui/DocumentWindow.h"

#include <QMainWindow>

#include <map>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace platform {
class ReportEditor;
}

class TPierForm : public QMainWindow, public platform::DocumentWindow, protected scour::DocumentHost {
    Q_OBJECT
  public:
    explicit TPierForm(QWidget *parent = nullptr);
    ~TPierForm() override;

    // Controls by name.
    QLineEdit *Edit(const std::string &Name) const;
    QLabel *Label(const std::string &Name) const;

    // The edits and option buttons as one value, and back (radio buttons included).
    PierFormTexts FormTexts() const;
    void SetFormTexts(const PierFormTexts &Texts);
    // Option code of the checked option button (RadioButton1, 2, 6, 3, 4 tested in turn; 5 when
    // none of them is checked) and units option.
    int CheckedOption() const;
    int CheckedUnits() const;

    // Module operations on this window.
    void ReadPierOptions();
    void ApplyPierOption();
    bool ReadPierInput();
    void ReadPierOptionalInputs();
    bool CheckPierSave();
    bool PierOptionsChanged();
    void SnapshotPierOptions();
    void ClearPierModified();
    void ReadPierFile(const std::string &Name);
    void WritePierFile(const std::string &Name);
    void UpdatePierRecentFilesMenu();
    void OpenPierRecentFile(int Index);
    // The run of the Run menu (the Florida method for the pier stem when UseFloridaMethod).
    void RunPierMenu(bool UseFloridaMethod);

    // Document state.
    const std::string &FileName() const { return m_document.fileName(); }
    const std::string &FileFolder() const { return m_document.projectFolder(); }
    const std::vector<std::string> &RecentFiles() const { return m_document.recentFiles(); }
    bool IsModified() { return m_document.isChanged(); }
    bool closeQuery() override;
    // The run's Florida choice, as the last run left it.
    bool UseFlorida = false;

    // Handlers.
    void FormCreate();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void print1Click();
    void Exit1Click();
    void HEC18PierScour1Click();
    void UseFloridaMethodForPierStemScour1Click();
    void Content1Click();
    void Howtousehelp1Click();
    void Button1Click();
    void Button6Click();
    void TabSheet1Hide();
    void Button2MouseDown(const QPoint &Pos);
    void Button3MouseDown(const QPoint &Pos);
    void Button4MouseDown(const QPoint &Pos);
    void Button5MouseDown(const QPoint &Pos);
    void Squarenose1Click();
    void Roundnode1Click();
    void Circularcylinder1Click();
    void Sharpnose1Click();
    void Groupofcylinders1Click();
    void ClearWaterScour1Click();
    void PlaneBedandAntiduneFlow1Click();
    void SmallDune10H23mH06m1Click();
    void MediumDunes30H109mH3m1Click();
    void LargeDunesH30H9m1Click();
    void Rectangular1Click();
    void Round1Click();
    void Cylindrical1Click();
    void Rectangular2Click();

    // Pages.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr; // Project Information
    QWidget *TabSheet2 = nullptr; // Pier Scour Data
    QWidget *TabSheet4 = nullptr; // Footing/Pile group data
    QWidget *TabSheet3 = nullptr; // Output

    QGroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr,
              *GroupBox2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr,
                 *RadioButton8 = nullptr, *RadioButton9 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr, *Button6 = nullptr;
    platform::ReportEditor *Memo1 = nullptr;
    QStatusBar *MyStatusBar1 = nullptr;

    // Menus.
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *Saveas1 = nullptr, *print1 = nullptr,
            *N2 = nullptr, *RecentSeparator = nullptr, *Exit1 = nullptr;
    QMenu *Run1 = nullptr;
    QAction *HEC18PierScour1 = nullptr, *UseFloridaMethodForPierStemScour1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Content1 = nullptr, *Howtousehelp1 = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu4 = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Document host.
    std::string documentText() override;
    void loadDocument(const std::string &fileName, const std::string &text) override;
    void clearDocument() override;
    bool documentOptionsChanged() override { return PierOptionsChanged(); }
    void snapshotDocumentOptions() override { SnapshotPierOptions(); }
    void documentStateChanged() override;
    std::string documentFileFilter() const override;
    std::string documentDefaultExtension() const override;
    std::string documentHistoryFileName() const override;
    std::string documentSignature() const override { return "PIERSCOUR"; }
    std::string documentSignatureError() const override { return "Not a PIER SCOUR file"; }

  private:
    void buildMenus();
    void buildProjectPage();
    void buildDataPage();
    void buildFootingPage();
    void buildOutputPage();
    void watchInputs();
    void pageChanged(int index);
    void updateCaption();
    void showReport(const PierFormTexts &Texts, bool WithMarks);
    void setEditText(const char *Name, const char *Text);

    QLineEdit *makeEdit(QWidget *parent, const char *name, const char *hint, const char *help);
    QLabel *makeLabel(QWidget *parent, const char *name, const std::string &caption);

    scour::ProjectDocument m_document;
    std::map<std::string, QLineEdit *> m_edits;
    std::map<std::string, QLabel *> m_labels;
    std::vector<QAction *> m_recentItems;
    int m_snapshotOption = 0;
    int m_snapshotUnits = 0;
    int m_currentPage = 0;
    bool m_loading = false;
    bool m_created = false;
};

// The window's global, created by the launcher on first use.
extern TPierForm *PierForm;
