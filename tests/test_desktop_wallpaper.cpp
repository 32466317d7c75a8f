// Which desktop is running and which commands set its wallpaper: each a
// program with its own arguments, so a file name never becomes a command.
#include "platform/DesktopWallpaper.h"

#include <QtTest>

using namespace brivo;

// Registers DesktopFamily with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before an enum can serve as a data column.
Q_DECLARE_METATYPE(brivo::DesktopFamily)

class TestDesktopWallpaper : public QObject {
    Q_OBJECT
private slots:
    void families_data();
    void families();
    void commandsPerFamily();
    void aFileNameStaysOneArgument();
    void xfceSetsEveryLastImage();
};

void TestDesktopWallpaper::families_data()
{
    // The first column can be a colon-separated list of desktop names, and the second is a session
    // name. The rows check which family the pair maps to.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("session");
    QTest::addColumn<DesktopFamily>("family");
    QTest::newRow("gnome") << "GNOME" << "" << DesktopFamily::Gnome;
    // In a colon-separated list, a GNOME entry anywhere makes the family Gnome, even after a
    // vendor name such as ubuntu or Budgie.
    QTest::newRow("ubuntu's gnome") << "ubuntu:GNOME" << "ubuntu" << DesktopFamily::Gnome;
    QTest::newRow("budgie") << "Budgie:GNOME" << "" << DesktopFamily::Gnome;
    QTest::newRow("cinnamon") << "X-Cinnamon" << "cinnamon" << DesktopFamily::Cinnamon;
    QTest::newRow("mate") << "MATE" << "" << DesktopFamily::Mate;
    QTest::newRow("plasma") << "KDE" << "plasmawayland" << DesktopFamily::Kde;
    QTest::newRow("xfce") << "XFCE" << "xfce" << DesktopFamily::Xfce;
    QTest::newRow("lxqt") << "LXQt" << "" << DesktopFamily::Lxqt;
    QTest::newRow("lxde") << "LXDE" << "" << DesktopFamily::Lxde;
    // With the first column empty, the session name alone decides the family.
    QTest::newRow("session only") << "" << "xfce" << DesktopFamily::Xfce;
    // A desktop outside the known families gives Unknown, and commandsPerFamily shows that Unknown
    // yields no commands at all.
    QTest::newRow("sway") << "sway" << "sway" << DesktopFamily::Unknown;
    QTest::newRow("nothing") << "" << "" << DesktopFamily::Unknown;
}

void TestDesktopWallpaper::families()
{
    QFETCH(QString, current);
    QFETCH(QString, session);
    QFETCH(DesktopFamily, family);
    QCOMPARE(desktopFamily(current, session), family);
}

void TestDesktopWallpaper::commandsPerFamily()
{
    const QString path = QStringLiteral("/home/kid/.local/share/Brivo Paint/Temp.bmp");
    // The address is the same path written as a file URI, with the space percent-coded as %20.
    const QString uri = QStringLiteral("file:///home/kid/.local/share/Brivo%20Paint/Temp.bmp");
    const QStringList gnomeKey{QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background")};

    const QList<DesktopCommand> gnome = wallpaperCommands(DesktopFamily::Gnome, path);
    QCOMPARE(gnome.size(), 2);
    // Each command is a program, its argument list and a flag. The flag is true here and false for
    // the dark key below, which sets the one command that must succeed apart from the one that may
    // fail.
    QCOMPARE(gnome[0], (DesktopCommand{QStringLiteral("gsettings"), gnomeKey + QStringList{"picture-uri", uri}, true}));
    // Older GNOME releases have no dark picture; that key may fail.
    QCOMPARE(gnome[1],
             (DesktopCommand{QStringLiteral("gsettings"), gnomeKey + QStringList{"picture-uri-dark", uri}, false}));

    // Cinnamon takes the file address under its own schema, while MATE below is given the plain
    // path under a different key.
    QCOMPARE(wallpaperCommands(DesktopFamily::Cinnamon, path).first().arguments,
             (QStringList{"set", "org.cinnamon.desktop.background", "picture-uri", uri}));
    QCOMPARE(wallpaperCommands(DesktopFamily::Mate, path).first().arguments,
             (QStringList{"set", "org.mate.background", "picture-filename", path}));
    // KDE needs a single command whose only argument is the path.
    QCOMPARE(wallpaperCommands(DesktopFamily::Kde, path),
             (QList<DesktopCommand>{{QStringLiteral("plasma-apply-wallpaperimage"), {path}, true}}));
    // For LXQt the path is glued onto the option inside one argument, so a space in the path still
    // cannot split it.
    QCOMPARE(wallpaperCommands(DesktopFamily::Lxqt, path).first().arguments,
             QStringList{QStringLiteral("--set-wallpaper=") + path});
    QCOMPARE(wallpaperCommands(DesktopFamily::Lxde, path).first().program, QStringLiteral("pcmanfm"));
    QVERIFY(wallpaperCommands(DesktopFamily::Unknown, path).isEmpty());
}

void TestDesktopWallpaper::aFileNameStaysOneArgument()
{
    // The name holds quotes, a semicolon, a command substitution and a space, all of which a shell
    // would act on. Each check below expects it to pass through untouched.
    const QString hostile = QStringLiteral("/tmp/x'; rm -rf ~; echo '/$(reboot) Temp.bmp");
    for (DesktopFamily family : {DesktopFamily::Kde, DesktopFamily::Mate}) {
        const QList<DesktopCommand> commands = wallpaperCommands(family, hostile);
        QVERIFY(!commands.isEmpty());
        // contains() matches a whole list element, so this holds only if the name arrived as one
        // argument, unchanged.
        QVERIFY(commands.first().arguments.contains(hostile));
    }
    // In an address the name is percent-coded.
    const QString uri = wallpaperCommands(DesktopFamily::Gnome, hostile).first().arguments.last();
    QVERIFY(uri.startsWith(QLatin1String("file:///tmp/")));
    // A space left in the address would mean the name was not percent-coded.
    QVERIFY(!uri.contains(QLatin1Char(' ')));
}

void TestDesktopWallpaper::xfceSetsEveryLastImage()
{
    // A listing with one property per line. Only two of its four lines end in last-image.
    const QString listing = QStringLiteral("/backdrop/screen0/monitorHDMI-1/workspace0/color-style\n"
                                           "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                                           "/backdrop/screen0/monitoreDP-1/workspace1/last-image\n"
                                           "/desktop-icons/style\n");
    // Only the last-image properties are kept, in listing order. The color-style line and the
    // desktop-icons line are dropped.
    const QStringList properties = xfceImageProperties(listing);
    QCOMPARE(properties, (QStringList{"/backdrop/screen0/monitorHDMI-1/workspace0/last-image",
                                      "/backdrop/screen0/monitoreDP-1/workspace1/last-image"}));
    QCOMPARE(xfceListCommand().arguments, (QStringList{"-c", "xfce4-desktop", "-l"}));
    // One command is made per listed property, so two properties give two commands.
    const QList<DesktopCommand> commands = wallpaperCommands(DesktopFamily::Xfce, QStringLiteral("/p/T.bmp"), properties);
    QCOMPARE(commands.size(), 2);
    // Each command names the channel, then the property, then the path to set.
    QCOMPARE(commands[1].arguments,
             (QStringList{"-c", "xfce4-desktop", "-p", properties[1], "-s", QStringLiteral("/p/T.bmp")}));
    // With no properties there is nothing to set, so Xfce gets no commands.
    QVERIFY(wallpaperCommands(DesktopFamily::Xfce, QStringLiteral("/p/T.bmp"), {}).isEmpty());
}

QTEST_GUILESS_MAIN(TestDesktopWallpaper)
#include "test_desktop_wallpaper.moc"
