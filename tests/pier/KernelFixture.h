// A pier for the kernel and run tests: module data and run results reset, the flow and stem of
// a 3 ft wide pier in 10 ft of water, one soil layer, and helpers to change the pier data and
// the soil texts. Expected values in the tests were worked out by hand from the formulas.
#pragma once

#include "pier/PierData.h"
#include "pier/PierScour.h"
#include "pier/PierSoil.h"

#include <gtest/gtest.h>

#include <string>

class PierKernelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetPierData();
        ResetPierRun();
        PierData &d = Pier();
        d.Units = 1;
        d.y1 = 10;
        d.V1 = 5;
        d.a = 3;
        d.L = 12;
        d.theta = 0;
        d.K1 = 1.1;
        d.K3 = 1.1;
        soil("0.002", "0.01");
    }

    // Parses the D50 and grain-roughness texts into the layer tables.
    static void soil(const std::string &d50, const std::string &ks = "0.01") {
        ParsePierSoilLayers(d50, PierSoilD50);
        ParsePierSoilLayers(ks, PierSoilKs);
    }

    // The flow as entered becomes the flow the kernels read.
    static void flowAsEntered() {
        const PierData &d = Pier();
        SetPierFlow(d.y1, d.V1, d.yf);
    }

    static void footing(double yf, double f, double bf, double Lf, double T, double K1f = 1.1) {
        PierData &d = Pier();
        d.yf = yf;
        d.f = f;
        d.bf = bf;
        d.Lf = Lf;
        d.T = T;
        d.K1f = K1f;
    }

    static void piles(int Na, int NL, double Sa, double SL, double Pa, double PL, double K1p) {
        PierData &d = Pier();
        d.Na = Na;
        d.NL = NL;
        d.Sa = Sa;
        d.SL = SL;
        d.Pa = Pa;
        d.PL = PL;
        d.K1p = K1p;
    }

    static const PierKernelValues &values() { return PierRun().K; }
};

// The message of the error an action raises, empty when it raises none.
template <typename Action> std::string raisedMessage(Action action) {
    try {
        action();
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}
