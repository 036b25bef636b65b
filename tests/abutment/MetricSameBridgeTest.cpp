// The same bridge typed in a metric project gives the English project's results: the conversion
// of its inputs to feet leaves last-bit differences (92.9 m² / 0.0929 is 1000.0000000000001 sq
// ft), and a quantity that sits on a rule's threshold in the English project (a setback of
// exactly five channel depths) must fall on the same side of it in metric.
#include "CulvertFormFixture.h"
#include "MetricFormFixture.h"
#include "ReportFixture.h"

#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(MetricSameBridge, SetbackAtFiveChannelDepthsKeepsItsClassAndResults) {
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true; // warnings after a run
    // Mill Creek: the left abutment set back 50 ft, five times the channel's 10 ft depth under the
    // bridge (1000 sq ft over 100 ft).
    const ScourFormTexts english = validScourFormWithBridgeN();
    for (int mode = 1; mode <= 4; ++mode) {
        runReport(english, mode);
        const ScourResults e = ScourRun();
        ASSERT_TRUE(e.ResultsValid) << mode;
        ASSERT_EQ(e.SetbackClass[1], 3) << mode; // medium: at five channel depths
        runReport(inMetricUnits(english), mode);
        const ScourResults &m = ScourRun();
        ASSERT_TRUE(m.ResultsValid) << mode;
        EXPECT_EQ(m.SetbackClass, e.SetbackClass) << mode;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(m.ContractionScour[i], e.ContractionScour[i], 0.01 * e.ContractionScour[i] + 0.001)
                << "method " << mode << ", part " << i;
            EXPECT_NEAR(m.AbutmentScourUsed[i], e.AbutmentScourUsed[i], 0.01 * e.AbutmentScourUsed[i] + 0.001)
                << "method " << mode << ", part " << i;
        }
    }
}

} // namespace
