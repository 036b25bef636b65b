// The abutment and contraction scour window: its input pages (project information, approach
// section, downstream and upstream bridge data, piers, actual sections), the Output and Graphic
// pages and the main menu. The problem itself lives in the module data (abutment/ScourData.h);
// the window moves its controls into a ScourFormTexts value and back, and the core turns that
// into module data (ReadInput) or a project file. The culvert window derives from this class and
// changes it only through the virtual operations below, declared in their fixed slot order, and
// its own captions; it is initialised in two phases (construct, then init()).
#pragma once

#include "abutment/ScourInput.h"
#include "document/ProjectDocument.h"
#include "platform/Exception.h"
#include "platform/ui/ComputedResults.h"
#include "platform/ui/DocumentWindow.h"

#include <QMainWindow>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;
class QGridLayout;
class TGPanel;

namespace platform {
class ReportEditor;
class StringGrid;
} // namespace platform

class TScourMainForm : public QMainWindow, public platform::DocumentWindow, protected scour::DocumentHost {
    Q_OBJECT
  public:
    explicit TScourMainForm(QWidget *parent = nullptr);
    ~TScourMainForm() override;

    // Second phase of construction: runs FormCreate, so a derived window's overrides take part.
    void init();

    // Virtual operations, in slot order.
    virtual void FormCreate();
    virtual void ComputeApproachHydraulics();
    virtual void SetHistoryFileName();
    virtual void UpdateCaption();
    virtual bool ReadInput();
    virtual void ReadScourTypes();
    virtual bool DataOwnedHere();
    virtual void ClaimData();
    virtual bool OptionsChanged();
    virtual int ParseAbutmentType(const std::string &Text);
    virtual void ComputeShapeFactors();
    virtual void ClearWaterContractionScour();
    virtual void ClearWaterScourForAbutment();
    virtual void AbutmentScourDepth();
    virtual void BuildScourSectionGeometry(int Units, double VE, double H, double XO, double YW, double &A,
                                           double &B, double &R2);
    virtual void SetNchrpDefaults();
    // Which window this is: the culvert window answers true. It decides the fields read (X1/X2)
    // and the culvert line of the project file, whatever window ran last.
    virtual bool IsCulvert() const { return false; }

    // Reading the option controls and the input controls.
    void ReadOptions();
    ScourFormTexts FormTexts() const;
    void SetFormTexts(const ScourFormTexts &Texts);
    void SetGridHeadings();
    // The section grids with their banks and n into the module data (options first); true, or
    // an error naming the field, and its box as labelled (RefuseInput).
    bool ReadApproachGrid();
    bool ReadBridgeGrid();
    // A section tool's dialog computes from the section as the window shows it when Compute is
    // pressed (Section 1 the approach, 2 the bridge with its deck): this reads it into the module
    // data again. SectionForTools gives what it is read from as one text, so that results stand
    // only while the section is as they were computed for (ToolSource).
    void ReadSectionForTools(int Section);
    std::string SectionForTools(int Section) const;
    // What a section tool's results are computed from in this window (Section 1 the approach, 2
    // the bridge with its deck, 0 only the units), for the dialogs' results to follow: they go
    // as soon as toolInputsChanged() finds it changed, and "Use as Input" refuses them once the
    // window was closed.
    scourui::ComputedResults::Source ToolSource(int Section);
    // "Use as Input" of a section tool: puts each text into the edit named beside it, and returns
    // the line the dialog shows: the page and the captions (of the labels named) of what was put.
    std::string TakeToolResults(const std::vector<std::pair<const char *, std::string>> &Copies,
                                std::initializer_list<const char *> Labels);

    // Run.
    void RunMethod(int Mode);

    // Document handling.
    const std::string &ProjectFileName() const { return m_document.fileName(); }
    const std::string &ProjectFolder() const { return m_document.projectFolder(); }
    const std::vector<std::string> &RecentFiles() const { return m_document.recentFiles(); }
    scour::ProjectDocument &Document() { return m_document; }
    // Any change of an input made outside the controls' own editing (tools, imports, grid rows).
    void MarkModified() {
        m_document.markModified();
        emit toolInputsChanged();
    }
    // The save prompt: true when the caller may go on (saved, nothing to save, or No).
    bool CheckSave() { return m_document.checkSave(); }
    // The document counts as unchanged from here on (the options snapshot is taken).
    void ClearModified() { m_document.clearModified(); }
    void UpdateRecentFilesMenu();
    void SnapshotOptions();
    void WriteProjectFile(const std::string &Name);
    void ReadProjectFile(const std::string &Name);
    bool closeQuery() override;

    // Handlers.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Print1Click();
    void Saveoutputtofile1Click();
    void Exit1Click();
    void OpenRecentFile(int Index);
    void RunMenu1Click() { RunMethod(1); }
    void RunMenu2Click() { RunMethod(2); }
    void RunMenu3Click() { RunMethod(3); }
    void RunMenu4Click() { RunMethod(4); }
    void Approachsection1Click();
    void Bridgesection1Click();
    void ScourResults1Click();
    void Contents1Click();
    void AboutKORVANE1Click();
    void Howtousehelp1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button10Click();
    void FlowGeometry1Click();
    void Flow1Click();
    void DischargeDistribution1Click();
    void GroundElevation1Click();
    void Draw2Click();
    void DrawSection1Click();
    // The Tools... menus, popped up where the mouse went down (any mouse button); Pos is
    // relative to the button.
    void Button12MouseDown(const QPoint &Pos);
    void Button9MouseDown(const QPoint &Pos);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void GPanel1MouseMove(int X, int Y);

    // Plots (ScourMainPlot.cpp). The scale routines return false when the dialog was cancelled,
    // else the vertical exaggeration VE and the horizontal scale H.
    bool AskApproachScale(double &VE, double &H);
    bool AskBridgeScale(double &VE, double &H);
    bool AskResultsScale(double &VE, double &H);
    bool AskActualApproachScale(double &VE, double &H);
    bool AskActualBridgeScale(double &VE, double &H);
    void DrawApproachSection();
    void DrawBridgeGroundAndDeck(int Units, double VE);
    void DrawBridgeSection();
    void DrawScourSection(int Units, double VE, double H, double XO, double YW);
    void DrawScourResults();
    void TabSheet2Show();
    void TabSheet5Show();
    void TabSheet3Show();
    void TabSheet7Show();
    void TabSheet8Show();

    // After an input error ("Error in input: " + a field's name), shows the page of that field
    // and puts the focus on it; other messages change nothing.
    void ShowFieldOfError(const std::string &Message);
    // An input error with the field it names followed by the caption of the label of the field's
    // box where the two differ ("Error in input: Approach left overbank discharge (the box
    // \"Discharge (Q)\")", FieldAsLabelled); any other message as it is.
    std::string LabelledInputError(const std::string &Message) const;
    // Refuses the input with Message (LabelledInputError), showing its field first.
    [[noreturn]] void RefuseInput(const std::string &Message);
    // What Read returns; an error it raises is refused as RefuseInput does.
    template <class F> decltype(auto) Refusing(F &&Read) {
        try {
            return Read();
        } catch (const platform::Exception &e) {
            RefuseInput(e.message());
        }
    }

    // Controls by name: every single-line edit and combo box of the input pages.
    QLineEdit *Edit(const std::string &Name) const;
    QComboBox *Combo(const std::string &Name) const;
    QLabel *Label(const std::string &Name) const;

    // Pages and structural controls.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr; // Project Information
    QWidget *TabSheet2 = nullptr; // Approach Section
    QWidget *TabSheet5 = nullptr; // Downstream Bridge Data
    QWidget *TabSheet3 = nullptr; // Upstream Bridge Data
    QWidget *TabSheet7 = nullptr; // Pier Data
    QWidget *TabSheet8 = nullptr; // Actual Sections
    QWidget *TabSheet4 = nullptr; // Output
    QWidget *TabSheet6 = nullptr; // Graphic
    QTabWidget *PageControl2 = nullptr;
    QWidget *TabSheet9 = nullptr;  // Stream Section
    QWidget *TabSheet10 = nullptr; // Deck Data

    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr;
    QGroupBox *RadioGroup2 = nullptr; // clear-water method
    QButtonGroup *RadioGroup2Items = nullptr;
    QRadioButton *RadioButton11 = nullptr, *RadioButton12 = nullptr;
    QGroupBox *RadioGroup1 = nullptr; // section orientation
    QButtonGroup *RadioGroup1Items = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr,
                *Button9 = nullptr, *Button10 = nullptr, *Button12 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *MigrateEd = nullptr;

    platform::StringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr,
                         *StringGrid4 = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr,
           *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr, *Panel10 = nullptr;
    QLabel *Panel4 = nullptr; // caption above the pier grid
    platform::ReportEditor *Memo1 = nullptr;
    QStatusBar *MyStatusBar1 = nullptr;
    // The Graphic page: the tool buttons on Panel1 and the plot panel on Panel2.
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr;
    TGPanel *PlotPanel = nullptr;

    // Menus.
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *Saveas1 = nullptr, *Print1 = nullptr,
            *Saveoutputtofile1 = nullptr, *N2 = nullptr, *RecentSeparator = nullptr, *Exit1 = nullptr;
    QMenu *Run1 = nullptr;
    QAction *RunMenu1 = nullptr, *RunMenu2 = nullptr, *RunMenu3 = nullptr, *RunMenu4 = nullptr;
    QMenu *Draw1 = nullptr;
    QAction *Approachsection1 = nullptr, *Bridgesection1 = nullptr, *ScourResults1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Contents1 = nullptr, *AboutKORVANE1 = nullptr, *Howtousehelp1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *FlowGeometry1 = nullptr, *DischargeDistribution1 = nullptr, *Draw2 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Flow1 = nullptr, *GroundElevation1 = nullptr, *DrawSection1 = nullptr;

  signals:
    // An input, the units or the whole project (new, opened) may have changed: the open section
    // tools' dialogs check their results against it (ToolSource).
    void toolInputsChanged();

  protected:
    // Window state.
    std::string ProgramFolder;
    std::string FileFilter;
    std::string DefaultExtension;
    std::string HistoryFileName;
    int RunMode = 0;

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Document host.
    std::string documentText() override;
    void loadDocument(const std::string &fileName, const std::string &text) override;
    void clearDocument() override;
    bool documentOptionsChanged() override { return OptionsChanged(); }
    void snapshotDocumentOptions() override { SnapshotOptions(); }
    void documentStateChanged() override;
    std::string documentFileFilter() const override { return FileFilter; }
    std::string documentDefaultExtension() const override { return DefaultExtension; }
    std::string documentHistoryFileName() const override { return HistoryFileName; }
    std::string documentSignature() const override { return "ABUTSCOUR"; }
    std::string documentSignatureError() const override { return "Not a ABUTMENT SCOUR file"; }

    // The options snapshot compared by OptionsChanged.
    struct OptionSnapshot {
        int Values[9] = {};
        int AbutmentLeft = 0, AbutmentRight = 0;
        bool HasScourTypes = false;
        bool Live[4] = {};
        bool operator==(const OptionSnapshot &o) const;
    };
    OptionSnapshot TakeOptionSnapshot();
    OptionSnapshot m_snapshot;

  private:
    void buildMenus();
    void buildProjectPage();
    void buildApproachPage();
    void buildDownstreamPage();
    void buildUpstreamPage();
    void buildPierPage();
    void buildSectionsPage();
    // The steps of the Actual Sections page: the page with its two panels side by side, the
    // approach section's panel and the bridge section's with its deck.
    QSplitter *buildSectionsSplitter();
    void buildApproachSectionPanel(QSplitter *split);
    void buildBridgeSectionPanel(QSplitter *split);
    // The names of a section's bank stations and Manning n edits, its title and import button.
    struct BankPanelNames {
        const char *title, *leftBank, *rightBank, *import, *nLeft, *nChannel, *nRight;
    };
    // The title, bank stations, Manning n values and the HEC-RAS import button above a section's grid.
    void buildBankPanel(QFrame *panel, const BankPanelNames &names, QPushButton *&import,
                        void (TScourMainForm::*importHandler)());
    // The names and handlers of the Insert Row, Delete Row and Tools... buttons under a section's grid.
    struct SectionButtonNames {
        const char *insert, *remove, *tools, *menu, *toolsHint;
        void (TScourMainForm::*insertClick)();
        void (TScourMainForm::*removeClick)();
        void (TScourMainForm::*toolsMouseDown)(const QPoint &);
    };
    // The button row under a section's grid; returns the Tools menu, which the caller fills.
    QMenu *buildSectionButtonRow(QFrame *panel, const SectionButtonNames &names, QPushButton *&insert,
                                 QPushButton *&remove, QPushButton *&tools);
    // A button of the section panels and an item of their Tools menus, with their handlers.
    QPushButton *sectionButton(QWidget *parent, const char *name, const char *caption, const char *hint,
                               void (TScourMainForm::*handler)());
    QAction *toolsItem(QMenu *menu, const char *name, const char *caption, void (TScourMainForm::*handler)());
    void buildOutputPages();
    void buildGraphicPage();
    void giveSectionsHelp(QWidget *Dialog);
    void watchInputs();
    void pageShown(int index);
    void updateUnitLabels();
    void afterFileChange();
    void popUpOnMouseDown(QPushButton *Button, void (TScourMainForm::*Handler)(const QPoint &));

    QLineEdit *makeEdit(QWidget *parent, const std::string &name, const std::string &hint);
    QComboBox *makeCombo(QWidget *parent, const std::string &name, const QStringList &items,
                         const std::string &hint);
    QLabel *makeLabel(QWidget *parent, const std::string &name, const QString &caption);
    // A row of a three-part table: caption, left / channel / right inputs (nullptr leaves a cell
    // empty) and the unit label of the quantity (empty for unit-less values).
    void addRow(QGridLayout *grid, int row, const std::string &labelName, const QString &caption,
                std::initializer_list<QWidget *> inputs, const std::string &quantity);

    scour::ProjectDocument m_document;
    std::map<std::string, QLineEdit *> m_edits;
    std::map<std::string, QComboBox *> m_combos;
    std::map<std::string, QLabel *> m_labels;
    // Unit labels and the quantity each shows.
    std::vector<std::pair<QLabel *, std::string>> m_unitLabels;
    std::vector<QAction *> m_recentItems;
    bool m_loading = false;
    // Closed by the engineer (and not shown again since): its dialogs hand nothing over to it.
    bool m_closed = false;
    // The inputs of a new project as the window showed them when created: what New gives.
    ScourFormTexts m_newProjectTexts;
    bool m_created = false;
};

// The one abutment window, created (and initialised) on first use; closing only hides it.
TScourMainForm *ScourMainForm();
