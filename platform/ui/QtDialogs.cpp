// The Qt dialog service.
#include "platform/ui/QtDialogs.h"

#include "platform/ui/DialogParts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStringList>

namespace platform {

namespace {

// The print dialog hook, held at namespace scope because the setters are static: every
// QtDialogService shares it, and a later setPrintDialogHook call replaces the earlier hook.
std::function<bool(PrintRequest &)> g_printHook;
std::function<bool()> g_printerSetupHook;

QString qs(const std::string &s) {
    return QString::fromStdString(s);
}

// QApplication::activeWindow() is null when no window of the program has focus; the dialog is then
// a top-level window of its own.
QWidget *dialogParent() {
    return QApplication::activeWindow();
}

} // namespace

QString qtFileFilter(const std::string &filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so an odd trailing description that has no patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        // Qt separates the patterns of one filter with spaces; simplified() then folds "*.a; *.b"
        // into a single space.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    // A filter with no '|' is passed to Qt unchanged.
    if (filters.isEmpty() && !filter.empty())
        filters << qs(filter).trimmed();
    return filters.join(QStringLiteral(";;"));
}

MsgResult QtDialogService::messageBox(const std::string &text, const std::string &caption, MsgIcon icon,
                                      MsgButtons buttons) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(qs(caption));
    box.setText(qs(text));
    // A message box sizes itself to its text; a short text would cut its title off.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(scourui::windowTitleWidth(qs(caption)), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // The escape button is what Esc or the close button reports as clicked.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    // Cancel, and a close that reports no standard button, fall to the default branch.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        // An Ok-only box always answers Ok; any other box answers Cancel here, even YesNo, which
        // has no Cancel button.
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
}

std::string QtDialogService::inputBox(const std::string &caption, const std::string &prompt,
                                      const std::string &defaultText) {
    bool ok = false;
    QString text = QInputDialog::getText(dialogParent(), qs(caption), qs(prompt), QLineEdit::Normal,
                                         qs(defaultText), &ok);
    // On cancel the caller gets defaultText back, so a cancel cannot be told apart from accepting
    // the text unchanged.
    return ok ? text.toStdString() : defaultText;
}

bool QtDialogService::openFileDialog(const std::string &title, const std::string &filter,
                                     std::string &fileName) {
    // fileName is both the starting suggestion and, on success, the result; an empty result means
    // cancelled.
    QString chosen =
        QFileDialog::getOpenFileName(dialogParent(), qs(title), qs(fileName), qtFileFilter(filter));
    if (chosen.isEmpty())
        return false;
    fileName = chosen.toStdString();
    return true;
}

namespace {

// Shared by saveFileDialog (askReplace true) and saveFileDialogUnasked (false), which differ only
// in whether Qt confirms overwriting an existing file.
bool saveDialog(const std::string &title, const std::string &filter, const std::string &defaultExt,
                std::string &fileName, bool askReplace) {
    QFileDialog dialog(dialogParent(), qs(title));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askReplace);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFileFilter(filter));
    // Qt wants the suffix without its dot: ".asc" becomes "asc", and it is appended when the typed
    // name has no extension.
    QString ext = qs(defaultExt);
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    dialog.setDefaultSuffix(ext);
    // A suggestion ending in a separator is a folder alone: the dialog starts there with an empty
    // name rather than offering the folder's own name as the file name.
    if (!fileName.empty() && (fileName.back() == '/' || fileName.back() == '\\'))
        dialog.setDirectory(qs(fileName));
    else if (!fileName.empty())
        dialog.selectFile(qs(fileName));
    // Only the first selected file is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().constFirst().toStdString();
    return true;
}

} // namespace

bool QtDialogService::saveFileDialog(const std::string &title, const std::string &filter,
                                     const std::string &defaultExt, std::string &fileName) {
    return saveDialog(title, filter, defaultExt, fileName, true);
}

bool QtDialogService::saveFileDialogUnasked(const std::string &title, const std::string &filter,
                                            const std::string &defaultExt, std::string &fileName) {
    return saveDialog(title, filter, defaultExt, fileName, false);
}

bool QtDialogService::printDialog(PrintRequest &request) {
    // The hook gets the request by reference, so the choices made in the dialog come back in it.
    return g_printHook ? g_printHook(request) : false;
}

bool QtDialogService::printerSetupDialog() {
    return g_printerSetupHook ? g_printerSetupHook() : false;
}

void QtDialogService::setPrintDialogHook(std::function<bool(PrintRequest &)> hook) {
    // Moved in, so the callable is not copied again; an empty function turns printing back off.
    g_printHook = std::move(hook);
}

void QtDialogService::setPrinterSetupHook(std::function<bool()> hook) {
    g_printerSetupHook = std::move(hook);
}

} // namespace platform
