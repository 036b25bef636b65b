// The launcher, the program's main window: it opens every analysis window, the about box and
// the disclaimer, shows the revision history, and ends the program when closed (after each open
// document window has had the chance to save).
#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

class TScourForm : public QWidget {
    Q_OBJECT
  public:
    explicit TScourForm(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Image1;
    QToolButton *AbutButton;
    QToolButton *CulvertBtn;
    QToolButton *PierButton;
    QToolButton *UtilityBtn;
    QFrame *Panel1;
    QLabel *Label24;
    QLabel *Label37;
    QLabel *Label2;
    QPushButton *BitBtn1;
    QPushButton *Button1;
    QPushButton *btnRevisionHistory;
    QPushButton *HelpBtn; // opens the help contents, as F1 does anywhere in the launcher
    QList<QPixmap> ImageList1;

    QMenu *PopupMenu1;
    QAction *AbutmentRiprapDesign1;
    QAction *RiprapatCulvert1;
    QAction *RiprapatPier1;
    QAction *CriticalVelocity1;
    QAction *RockScour1;
    QAction *BridgeUpstreamSecion1;
    QAction *AbutmentScourFutureChannelMovement1;
    QAction *PierScourInCoarseBedMaterials1;
    QAction *EffectivePierWidthwithDebris1;
    QAction *N1;
    QAction *HyperbolicTagentCalculator1;
    QAction *AbutmentScourAmplificationFactorCalculator1;

    // The program folder (with its trailing '/'), the riprap window's import folder.
    const std::string &programFolder() const { return m_programFolder; }

    void FormCreate();
    void AbutButtonClick();
    void CulvertBtnClick();
    void PierButtonClick();
    void UtilityBtnClick();
    void Image1Click();
    void Button1Click();
    void BitBtn1Click();
    void btnRevisionHistoryClick();
    void HelpBtnClick();
    void AbutmentRiprapDesign1Click();
    void RiprapatCulvert1Click();
    void RiprapatPier1Click();
    void CriticalVelocity1Click();
    void RockScour1Click();
    void BridgeUpstreamSecion1Click();
    void AbutmentScourFutureChannelMovement1Click();
    void PierScourInCoarseBedMaterials1Click();
    void EffectivePierWidthwithDebris1Click();
    void HyperbolicTagentCalculator1Click();
    void AbutmentScourAmplificationFactorCalculator1Click();
    void AbutButtonMouseEnter();
    void CulvertBtnMouseEnter();
    void PierButtonMouseEnter();
    void UtilityBtnMouseEnter();
    void AbutButtonMouseLeave();
    void CulvertBtnMouseLeave();
    void PierButtonMouseLeave();
    void UtilityBtnMouseLeave();

    // One entry per button or menu item that opens an analysis window; an entry without an
    // opener is shown disabled.
    struct LaunchEntry {
        const char *control; // objectName of the button or menu item
        std::function<void()> open;
    };
    static const std::vector<LaunchEntry> &launchTable();

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The parts of the window, built in this order after the title, picture and big buttons.
    void buildUtilitiesMenu();
    void buildNotePanel();
    void buildBottomButtons();
    void arrangeLayout();
    void launch(const char *control);
    QToolButton *bigButton(const char *name, const char *caption);
    QAction *menuItem(const char *name, const char *caption, void (TScourForm::*handler)());

    std::string m_programFolder;
};

extern TScourForm *ScourForm;

namespace shell {
// The start of the program: asks the disclaimer question when the settings file wants it and,
// unless the user answers No (false: the program ends), creates and shows the launcher.
bool openLauncher();
} // namespace shell

// The launcher's riprap import filters.
extern const char *const kAbutmentImportFilter; // "Scour input file *.asc, *.scf | *.asc;*.scf"
extern const char *const kCulvertImportFilter;  // "Culvert input file *.csf | *.csf"
