// The file dialogs' one setting, round trip through the INI file in a
// temporary XDG_CONFIG_HOME. QSettings finds that folder once per process,
// and each test runs in a process of its own.
#include "last_folder.h"
#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LastFolder, TheFolderOfTheLastFileChosenIsKeptInTheConfigurationFolder)
{
    QTemporaryDir config;
    QTemporaryDir files;
    ASSERT_TRUE(config.isValid() && files.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ASSERT_TRUE(QDir(files.path()).mkpath("dumps"));
    const QString dumps = files.filePath("dumps");
    // The desktop's Documents folder, as the user's folder list names it.
    const QString documents = files.filePath("Documents");
    QFile user_dirs(config.filePath("user-dirs.dirs"));
    ASSERT_TRUE(user_dirs.open(QIODevice::WriteOnly));
    user_dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    user_dirs.close();

    EXPECT_EQ(last_folder(), QDir::homePath()) << "no Documents folder";
    ASSERT_TRUE(QDir(files.path()).mkpath("Documents"));
    EXPECT_EQ(last_folder(), documents) << "before any choice";
    remember_folder_of(dumps + "/Pac-Man.nes");
    EXPECT_EQ(last_folder(), dumps);
    remember_folder_of(QString());
    EXPECT_EQ(last_folder(), dumps) << "a cancelled dialog keeps it";
    EXPECT_EQ(dialog_start("Mega Man.nes"), dumps + "/Mega Man.nes") << "a suggested name goes there";
    EXPECT_EQ(dialog_start("."), dumps);
    EXPECT_EQ(dialog_start("/elsewhere/x.sav"), "/elsewhere/x.sav");

    QFile ini(config.filePath("kestra3/kestra3.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << "one plain file";
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(text.contains("[FileDialogs]")) << text.toStdString();
    EXPECT_TRUE(text.contains("lastFolder=" + dumps)) << text.toStdString();

    ASSERT_TRUE(QDir(dumps).removeRecursively());
    EXPECT_EQ(last_folder(), documents) << "a folder that is gone";
}

} // namespace
