// The scour-parameter table: reads the approach inputs and computes the approach hydraulics on a
// copy of the module data and of the last run's results.
#include "abutment/ScourParam.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "platform/Exception.h"

namespace {

// Each reader method sets Row before it reads, so when a read fails Row still holds that field's
// row, and the catch in ReadScourParameterInput reports it.
class FieldReader : public InputFieldCursor {
  public:
    explicit FieldReader(const ScourFormTexts &form) : m_form(form) {}

    double value(const char *control, int row, int quantity = 0) {
        Row = row;
        double v = 0;
        if (!TryStrToFloat(m_form.text(control), v))
            RaiseError("Input error");
        // A quantity of 0 means a plain number that is not converted. Otherwise the value is
        // divided by column 2 of UnitFactors when UnitsOption is 2, and by column 1 for any other
        // option.
        if (quantity != 0)
            v /= UnitFactors[quantity][Scour().UnitsOption == 2 ? 2 : 1];
        return checked(row, v, quantity);
    }
    // Fills slots 1 to 3 (left, channel, right) from rows firstRow to firstRow + 2. For example,
    // the widths come from rows 4, 5 and 6.
    void triple(Triple &target, const char *l, const char *c, const char *r, int firstRow, int quantity = 0) {
        target[1] = value(l, firstRow, quantity);
        target[2] = value(c, firstRow + 1, quantity);
        target[3] = value(r, firstRow + 2, quantity);
    }
    bool scourType(const char *control, int row) {
        Row = row;
        return ParseScourType(m_form.text(control));
    }

  private:
    const ScourFormTexts &m_form;
};

// Puts the module data and the results back when it goes out of scope.
class StateGuard {
  public:
    // The copies are taken when the guard is built, and the destructor writes them back. A read
    // error or a throwing ComputeApproach therefore still leaves the module data and the results
    // unchanged. Copying the guard is deleted.
    StateGuard() : m_data(Scour()), m_results(ScourRun()) {}
    ~StateGuard() {
        Scour() = m_data;
        ScourRun() = m_results;
    }
    StateGuard(const StateGuard &) = delete;
    StateGuard &operator=(const StateGuard &) = delete;

  private:
    ScourData m_data;
    ScourResults m_results;
};

} // namespace

void ReadScourParameterInput(const ScourFormTexts &Form, bool IsCulvert) {
    ScourData &d = Scour();
    FieldReader read(Form);
    try {
        read.triple(d.ApproachQ, "QLEd", "QCEd", "QREd", 1, uqDischarge);
        read.triple(d.ApproachWidth, "WLEd", "WCEd", "WREd", 4, uqLength);
        read.triple(d.ApproachDepth, "d1LEd", "d1CEd", "d1REd", 7, uqLength);
        d.UpstreamWSEL = read.value("WSELUEd", 70, uqLength);
        read.triple(d.ApproachD50, "D50LEd", "D50CEd", "D50REd", 13, uqLength);
        // When ShearOption is not 1, both shear triples keep whatever the module data already
        // held.
        if (d.ShearOption == 1) {
            read.triple(d.CriticalShear, "TcLEd", "TcCEd", "TcREd", 16, uqShear);
            read.triple(d.BoundaryShear, "T1LEd", "T1CEd", "T1REd", 19, uqShear);
        }
        // A part that carries flow needs what the run needs for it, and no flow beyond any river.
        if (const auto [row, why] = scour::ApproachFlowFault(); row != 0)
            read.refuse(row, why);
        if (d.ScourTypeOption == 1) {
            d.ScourTypeLive[1] = read.scourType("ComboBox1", 22);
            d.ScourTypeLive[2] = read.scourType("ComboBox2", 23);
            d.ScourTypeLive[3] = read.scourType("ComboBox3", 24);
        }
        if (d.SedimentOption == 1)
            read.triple(d.SedimentParameter, "ThetaLEd", "ThetaCEd", "ThetaREd", 61);
        d.EnergySlope = read.value("SEd", 86);
        // The lambda adds uqLength, so each chord is converted the same way as the other lengths.
        scour::readUpstreamChords(
            read, Form, [&read](const char *control, int row) { return read.value(control, row, uqLength); },
            IsCulvert);
        read.triple(d.UpstreamBed, "UbLEd", "UbCEd", "UbREd", 126, uqLength);
    } catch (const platform::Exception &) {
        RaiseInputError(read.Row, IsCulvert, read.Reason);
    }
}

ScourParameterTable ComputeScourParameters(const ScourFormTexts &Form, int RunMode,
                                           const std::function<void()> &SetMethodDefaults,
                                           const std::function<void()> &ComputeApproach, bool IsCulvert) {
    // Built before the input is read, so it saves the state as it was before this call.
    StateGuard keep;
    ReadScourParameterInput(Form, IsCulvert);
    ScourData &d = Scour();
    d.OwnerIsAbutment = 1;
    ScourRun().RunMode = RunMode;
    // Before any run (method 0) the table shows the project's own options, as the first method
    // uses them.
    if (RunMode > 1)
        SetMethodDefaults();
    ScourEngine().SetPressureFlags();
    ComputeApproach();

    // The table copies its values while the changed state still stands; keep restores the old
    // state only after the return value is built.
    ScourParameterTable t;
    const ScourResults &r = ScourRun();
    t.Velocity = r.ApproachVelocity;
    t.Froude = r.ApproachFroude;
    t.CriticalShear = d.CriticalShear;
    t.BoundaryShear = d.BoundaryShear;
    t.Live = d.ScourTypeLive;
    t.SedimentParameter = d.SedimentParameter;
    return t;
}
