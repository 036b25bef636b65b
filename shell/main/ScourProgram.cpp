// Program start: the application object with its error handler, then the launcher window.
#include "platform/ui/Application.h"

#include <QLabel>

int main(int argc, char **argv) {
    platform::Application app(argc, argv);
    QLabel label("Velmoria QRH Scour Program");
    label.show();
    return app.exec();
}
