// Shared pieces of the benchmarks: a dialog service that answers every message box with OK (the
// runs' warnings) without a window, a scratch folder that lives as long as the program, and the
// numbers of generated files written with a point and no trailing zeros.
#pragma once

#include "platform/Dialogs.h"

#include <string>

namespace bench {

class SilentDialogs : public platform::DialogService {
  public:
    // Installs itself for its lifetime.
    SilentDialogs();
    ~SilentDialogs() override;

    int Messages = 0;
    int Inputs = 0;

    platform::MsgResult messageBox(const std::string &, const std::string &, platform::MsgIcon,
                                   platform::MsgButtons) override;
    std::string inputBox(const std::string &, const std::string &, const std::string &defaultText) override;
    bool openFileDialog(const std::string &, const std::string &, std::string &) override { return false; }
    bool saveFileDialog(const std::string &, const std::string &, const std::string &,
                        std::string &) override {
        return false;
    }
    bool saveFileDialogUnasked(const std::string &, const std::string &, const std::string &,
                               std::string &) override {
        return false;
    }
    bool printDialog(platform::PrintRequest &) override { return false; }
    bool printerSetupDialog() override { return false; }

  private:
    platform::DialogService *m_previous = nullptr;
};

// A folder of its own under the system's temporary folder, removed when the program ends.
const std::string &scratchFolder();

// Value with at most Decimals decimals, trailing zeros and a trailing point dropped.
std::string number(double Value, int Decimals);
// The same, right-aligned in a field of Width columns.
std::string field(double Value, int Decimals, int Width = 8);

} // namespace bench
