// The run driver of the abutment window: the core engine with its steps routed through the
// window's virtual operations, and the scour-parameter table.
#include "abutment/ui/ScourRun.h"

#include "abutment/ScourEngine.h"
#include "abutment/ScourParam.h"
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/ScourParamForm.h"
#include "abutment/ui/ScourReportView.h"
#include "engineering/StringU.h"
#include "platform/ui/ReportEditor.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace {

// Adapts the core engine to one window. Its hooks act on the window's controls, and its
// computation steps call the window's own operations, so a window that replaces a step takes part
// in the run.
class FormScourEngine : public ScourEngine {
  public:
    explicit FormScourEngine(TScourMainForm &form) : m_form(form) {}

    void ClearOutput() override { m_form.Memo1->clearReport(); }
    void ReadInput() override { m_form.ReadInput(); }
    // Shows the report, switches to the Output page TabSheet4, and enables the Draw1 and
    // ScourResults1 entries that need a finished run.
    void WriteReports() override {
        scour::showRunReport(m_form);
        m_form.PageControl1->setCurrentWidget(m_form.TabSheet4);
        m_form.Draw1->setEnabled(true);
        m_form.ScourResults1->setEnabled(true);
    }
    // Answers uses indices 1 to 3 for left, channel and right; index 0 is ignored. A missing edit
    // is skipped, and the document is marked modified either way.
    void BridgeNEntered(const std::array<std::string, 4> &Answers) override {
        const char *edits[4] = {"", "nLBEd", "nCBEd", "nRBEd"};
        for (int i = 1; i <= 3; ++i)
            if (QLineEdit *edit = m_form.Edit(edits[i]))
                edit->setText(QString::fromStdString(Answers[i]));
        m_form.MarkModified();
    }

    bool DataOwnedHere() override { return m_form.DataOwnedHere(); }
    void ClaimData() override { m_form.ClaimData(); }
    void SetNchrpDefaults() override { m_form.SetNchrpDefaults(); }
    void ComputeApproachHydraulics() override { m_form.ComputeApproachHydraulics(); }
    void ClearWaterContractionScour() override { m_form.ClearWaterContractionScour(); }
    void ClearWaterScourForAbutment() override { m_form.ClearWaterScourForAbutment(); }
    void ComputeShapeFactors() override { m_form.ComputeShapeFactors(); }
    void AbutmentScourDepth() override { m_form.AbutmentScourDepth(); }

  private:
    TScourMainForm &m_form;
};

} // namespace

// The engine is a temporary that lives for this one run.
void RunScourMethod(TScourMainForm &Form, int Mode) {
    FormScourEngine(Form).RunMethod(Mode);
}

// ReadOptions runs before the computation so that UnitsOption is current for both the computation
// and the display. The two step callbacks go through the window, so its own versions of those
// steps are used. exec blocks until OK is pressed.
void ShowScourParameters(TScourMainForm &Form, int RunMode) {
    TScourParamForm *dialog = ScourParamForm();
    Form.ReadOptions();
    const ScourParameterTable table = Form.Refusing([&Form, RunMode] {
        return ComputeScourParameters(
            Form.FormTexts(), RunMode, [&Form] { Form.SetNchrpDefaults(); },
            [&Form] { Form.ComputeApproachHydraulics(); }, Form.IsCulvert());
    });
    dialog->ShowParameters(table, Scour().UnitsOption);
    dialog->exec();
}
