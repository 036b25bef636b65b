// The window of pier scour in erodible rock: project, hydraulic and rock data pages, the Ja and
// Js pick lists, the report on the Output page, the ".rsf" project file and the printout through
// the preview. File handling is the shared project document (New, Open, Save, Save as and the
// save prompt on New, Open and closing), without a recent-file list.
#pragma once

#include "document/ProjectDocument.h"
#include "platform/ui/DocumentWindow.h"

#include <QMainWindow>

#include <string>

struct RockFormTexts;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace platform {
class ReportEditor;
}

class TRockMainForm : public QMainWindow, public platform::DocumentWindow, protected scour::DocumentHost {
    Q_OBJECT
  public:
    explicit TRockMainForm(QWidget *parent = nullptr);

    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;

    QLabel *Label1;
    QLineEdit *ProjectEd;
    QGroupBox *GroupBox2;
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton5;
    QGroupBox *GroupBox3;
    QRadioButton *RadioButton6, *RadioButton7;

    QLabel *Label2, *Label7, *Label6, *Label8;
    QLineEdit *REd, *SEd, *VEd, *WEd;

    QLabel *Label9, *Label3, *Label4, *Label5, *Label10, *Label11;
    QComboBox *MsCB, *JnCB, *JrCB;
    QLineEdit *RQDEd, *JaEd, *JsEd;
    QPushButton *Button1, *Button2;

    platform::ReportEditor *Memo1;

    QMenu *File1;
    QAction *New1, *Open1, *Save1, *Saveas1, *Print1, *Exit1, *Run1, *Help1;

    // The project's file name ("NONAME" until it has one).
    const std::string &fileName() const { return m_document.fileName(); }
    // Typed changes not yet saved.
    bool isModified() { return m_document.isChanged(); }
    bool closeQuery() override;

    void FormCreate();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Print1Click();
    void Exit1Click();
    void Run1Click();
    void Help1Click();
    void Button1Click();
    void Button2Click();

    // The project file: ReadRockFile reads the whole file before any control changes, so a file
    // that cannot be read leaves the window as it was; WriteRockFile writes the current texts.
    void ReadRockFile(const std::string &Name);
    void WriteRockFile(const std::string &Name);

  protected:
    void closeEvent(QCloseEvent *event) override;

    // Document host.
    std::string documentText() override;
    void loadDocument(const std::string &fileName, const std::string &text) override;
    void clearDocument() override;
    void documentStateChanged() override;
    std::string documentFileFilter() const override { return m_filter; }
    std::string documentDefaultExtension() const override { return m_defaultExt; }
    std::string documentHistoryFileName() const override { return {}; }

  private:
    // The tab pages and the menu, built in this order.
    void buildProjectPage();
    void buildHydraulicPage();
    void buildRockPage();
    void buildOutputPage();
    void buildMenu();
    RockFormTexts formTexts() const;
    void showPage(QWidget *page);
    void watchInputs();

    scour::ProjectDocument m_document;
    std::string m_defaultExt;
    std::string m_filter;
    bool m_loading = false;
};

extern TRockMainForm *RockMainForm;
