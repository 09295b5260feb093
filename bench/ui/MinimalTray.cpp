// The least a Qt 6 tray program is: an application, a tray icon with a small
// menu. What the utility idles at is measured against this.
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMenu menu;
    menu.addAction(QStringLiteral("Config"));
    menu.addSeparator();
    QObject::connect(menu.addAction(QStringLiteral("Exit")), &QAction::triggered, &app,
                     &QApplication::quit);
    // The utility's own icon, from the folder given or beside the program.
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    QSystemTrayIcon tray(QIcon(folder + QStringLiteral("/Icon.ico")));
    tray.setContextMenu(&menu);
    tray.setToolTip(QStringLiteral("Minimal tray"));
    tray.show();
    return QApplication::exec();
}
