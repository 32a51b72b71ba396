// Export of the visible fields to a TAB- or ";"-separated text file.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/resource.h>

#include <QMessageBox>

#include "tests/viewer/CommandsFixture.h"

namespace {

// The records of E hold an empty string beside a null, and values with a ";", a quote, a line
// break and a TAB inside. The control characters come from ASCII_CHAR because a raw string would
// pass \r or \t on as two plain characters.
const char* const Schema = R"(
CREATE TABLE E (A VARCHAR(20), B INTEGER, C VARCHAR(20));
INSERT INTO E VALUES ('', NULL, 'x');
INSERT INTO E VALUES ('a;b', 12, 'q"t' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'z');
INSERT INTO E VALUES ('tab' || ASCII_CHAR(9) || 'in', -3, NULL);
CREATE TABLE NONE_HERE (A VARCHAR(5), B INTEGER);
)";

using vcl::TDialogRecorder;

class ExportTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        FFile = testsupport::UniqueDatabasePath("korvane-export") + ".txt";
    }
    void TearDown() override {
        std::filesystem::remove(FFile);
        CommandsTest::TearDown();
    }
    // Chooses the menu item and the file in the save dialog; `replace`
    // answers the question whether an existing file is to be replaced.
    void Export(vcl::TMenuItem* item, const std::string& file, bool replace = false) {
        // The answers must be waiting before the menu item is chosen, since the dialogs open
        // inside Choose; the file comes first because the replace question follows it.
        FDialogs->Answer(TDialogRecorder::ChooseFile(file));
        if (replace) FDialogs->Answer(TDialogRecorder::Press(QMessageBox::Yes));
        Choose(item);
    }
    // Reads bytes, so CR LF pairs are compared as written. A missing file gives an empty string,
    // the same as an empty file.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }
    std::string FFile;
};

TEST_F(ExportTest, WritesEveryRecordWithTheItemsSeparator) {
    Start(Schema, "E");
    Export(Page().ExporttoCSV1, FFile);
    // Values go out as they are, without quotes around them: a;b keeps its separator and the last
    // value of that record its line break. A null and an empty string both give nothing, so the
    // third record ends in ";".
    EXPECT_EQ(Read(FFile), "A;B;C\r\n"
                           ";;x\r\n"
                           "a;b;12;q\"t\r\nz\r\n"
                           "tab\tin;-3;\r\n");
    EXPECT_TRUE(Table().Eof());
    EXPECT_EQ(Current("B"), "-3") << "the export leaves the table on its last record";

    // The table still stands on its last record, so the full output shows that an export goes back
    // to the first record itself.
    Export(Page().ExportTABdelimited1, FFile, true);
    EXPECT_EQ(Read(FFile), "A\tB\tC\r\n"
                           "\t\tx\r\n"
                           "a;b\t12\tq\"t\r\nz\r\n"
                           "tab\tin\t-3\t\r\n");
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(ExportTest, HiddenFieldsAreLeftOut) {
    Start(Schema, "E");
    Table().FieldByName("B")->SetVisible(false);
    Export(Page().ExporttoCSV1, FFile);
    EXPECT_EQ(Read(FFile), "A;C\r\n;x\r\na;b;q\"t\r\nz\r\ntab\tin;\r\n");

    // With no field visible each line is empty: one line end for the header and one for each of
    // the three records.
    for (int i = 0; i < Table().FieldCount(); ++i) Table().Fields(i)->SetVisible(false);
    Export(Page().ExporttoCSV1, FFile, true);
    EXPECT_EQ(Read(FFile), "\r\n\r\n\r\n\r\n");
}

TEST_F(ExportTest, AnEmptyTableGivesTheHeaderAlone) {
    Start(Schema, "NONE_HERE");
    Export(Page().ExporttoCSV1, FFile);
    EXPECT_EQ(Read(FFile), "A;B\r\n");
}

// The file gets the name as chosen, in the file system's bytes, letters the
// connection's character set lacks included.
TEST_F(ExportTest, TheFileHasTheNameChosen) {
    Start(Schema, "NONE_HERE");
    // The first literal is split because a hex escape takes every hex digit that follows, so the
    // "a" would join \x8D.
    for (const char* letters : {"\xC4\x8D" "aj", "\xE6\x97\xA5"}) {  // Czech, a CJK letter
        const std::string file = FFile + "-" + letters + ".txt";
        Export(Page().ExporttoCSV1, file);
        EXPECT_EQ(Read(file), "A;B\r\n") << file;
        std::filesystem::remove(file);
    }
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(ExportTest, ReplacesAnExistingFileWhole) {
    Start(Schema, "NONE_HERE");
    // Far longer than the 5 bytes of the new header, so old content left behind would show.
    Write(FFile, std::string(1000, 'o'));
    Export(Page().ExportTABdelimited1, FFile, true);
    EXPECT_EQ(Read(FFile), "A\tB\r\n");
}

TEST_F(ExportTest, APendingEditIsPostedFirst) {
    Start(Schema, "E");
    Table().Edit();
    Table().FieldByName("C")->SetAsString("new");
    Export(Page().ExporttoCSV1, FFile);
    EXPECT_EQ(Read(FFile), "A;B;C\r\n;;new\r\na;b;12;q\"t\r\nz\r\ntab\tin;-3;\r\n");
    EXPECT_EQ(Table().State(), db::dsBrowse);
}

TEST_F(ExportTest, CancelWritesNothing) {
    Start(Schema, "E");
    Choose(Page().ExporttoCSV1);  // no answer: the dialog is cancelled
    EXPECT_EQ(ShownCount("SaveDialog"), 1);
    EXPECT_FALSE(std::filesystem::exists(FFile));
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(ExportTest, AFileThatCannotBeMadeIsReported) {
    Start(Schema, "E");
    // A regular file cannot have entries below it, so creating the path fails whatever rights the
    // test runs with.
    Write(FFile, "a file, not a folder");
    const std::string inside = FFile + "/out.txt";
    Export(Page().ExporttoCSV1, inside);
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot create file " + inside});
}

// A file size limit refuses writes past it as a full disk would.
class FileSizeLimit {
public:
    // Exceeding the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored the write fails with an error instead. The hard limit stays as it was, so the
    // destructor can raise the soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler, so no write can meet the low limit while the signal
    // would end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        signal(SIGXFSZ, FOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit FOld{};
    sighandler_t FOldHandler;
};

TEST_F(ExportTest, AFullDiskIsAWriteError) {
    Start(Schema, "E");
    {
        // The limit holds for the whole process, so the database is made before it and the checks
        // run after it is lifted. The header takes 7 of the 10 bytes.
        FileSizeLimit limit(10);  // room for the header line and part of the next
        Export(Page().ExporttoCSV1, FFile);
    }
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot write to file " + FFile +
                                                     "; the disk may be full"});
    EXPECT_EQ(Read(FFile).substr(0, 7), "A;B;C\r\n");
}

// The empty header line is in the file although the closed table then raises its error.
TEST_F(ExportTest, AClosedTableLeavesAnEmptyHeaderLine) {
    Start(Schema, "E");
    Table().Close();
    Export(Page().ExporttoCSV1, FFile);
    EXPECT_EQ(Read(FFile), "\r\n");
    EXPECT_EQ(ErrorBoxes(),
              std::vector<std::string>{"Table: Cannot perform this operation on a closed dataset"});
}

}  // namespace
