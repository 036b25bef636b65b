// The current printer.
#include "platform/Printer.h"

#include "platform/Exception.h"

namespace platform {

namespace {
Printer *g_printer = nullptr;
}

Printer &printer() {
    if (!g_printer)
        raise("Printer not assigned, need Printer4Lazarus package as pre-requirement");
    return *g_printer;
}

bool printerAssigned() { return g_printer != nullptr; }

Printer *setPrinter(Printer *p) {
    Printer *previous = g_printer;
    g_printer = p;
    return previous;
}

} // namespace platform
