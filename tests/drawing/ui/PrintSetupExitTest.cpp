// The way out of the program after Print Setup in the print preview: the real printer, the real
// page-setup dialog (closed by a timer, as the user would close it) and the window deletion that
// main runs at exit. Under the sanitizer build this shows any window or printer object freed
// twice or used after it was freed.
#include "drawing/ui/PreviewU.h"
#include "platform/Dialogs.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtPrinter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TPreviewForm::PageList onePage() {
    TPreviewForm::PageList pages;
    auto page = std::make_unique<TlmfImage>();
    page->setWidth(5100);
    page->setHeight(6600);
    TlmfCanvas canvas(*page);
    canvas.textOut(100, 100, "page 1");
    pages.push_back(std::move(page));
    return pages;
}

// Closes the modal dialog that the next call opens, with OK or Cancel.
void closeNextDialog(bool accept, QString &seen) {
    QTimer::singleShot(50, [accept, &seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = QString::fromLatin1(dialog->metaObject()->className());
        accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

TEST(PreviewExit, PrintSetupThenExitEndsCleanly) {
    platform::QtDialogService service;
    platform::DialogService *before = platform::setDialogs(&service);
    platform::installQtPrinting();
    // The order in which the windows are deleted at exit follows the addresses of the window
    // objects, so the path is walked several times to meet every order.
    for (int round = 0; round < 12; ++round) {
        previewForm().ShowPages(onePage());
        QPointer<TPreviewForm> preview = PreviewForm;
        QString seen;
        closeNextDialog(round % 2 == 0, seen);
        preview->findChild<QAction *>("tbtPrinterSetupDialog")->trigger();
        EXPECT_EQ(seen, "QPageSetupDialog");
        preview->close(); // closing only hides it
        ASSERT_FALSE(preview.isNull());

        platform::deleteAllWindows();
        EXPECT_TRUE(preview.isNull());
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
        PreviewForm = nullptr; // the next round starts as a new program would
    }
    platform::setDialogs(before);
}
