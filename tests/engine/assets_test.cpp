/*
 * Builds a small baked folder and a downloads folder, and checks how the asset store combines
 * them: which archive wins, what damaged or misplaced files do, and when sprite pages are read.
 * Textures and JSON are tested on their own further down. Damage is made on purpose in otherwise
 * valid bytes, and the captured log shows whether it was reported once and under the right name.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "base/log_capture.h"
#include "engine/assets/json.h"
#include "engine/assets/version_list.h"
#include "temp_folder.h"

namespace tidehall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        // The lookup goes in steps: sets.txt names the version lists, main.txt names each archive
        // with its version, and the archive holds the entries.
        m_folder.Write("baked/archives/sets.txt", "main.txt\n");
        m_folder.Write("baked/archives/main.txt", "a.zip|1\n");
        m_folder.Write("baked/archives/a.zip", Zip({{"Assets/a", "built in"}, {"Assets/old", ""}}));
        m_assets.Open(m_folder / "baked", m_folder / "downloads");
    }
    ~AssetsTest() override { DestroySingletions(); }

    // Writes a real archive to a scratch file, which the next call overwrites, and returns its
    // bytes.
    std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
        const std::string file = m_folder / "scratch.zip";
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The source only points at the bytes, and libzip reads them in zip_close, so the
            // entries have to live until then.
            const auto index =
                zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            // Stored without compression, so that a test can find an entry's text in the archive
            // and change it.
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        }
        zip_close(zip);
        return *ReadFile(file);
    }

    // Each call raises OnReload once, because the store looks at the folder again only on Reload.
    void Download(const std::string& name, std::string_view bytes) {
        m_folder.Write("downloads/" + name, bytes);
        m_assets.Reload();
    }

    TempFolder m_folder;
    LogCapture m_log;
    Assets& m_assets = Assets::Instance();
};

TEST_F(AssetsTest, DownloadsReplaceAndAddArchives) {
    EXPECT_EQ(m_assets.ReadText("Assets/a"), "built in");
    Owner cache;
    int reloads = 0;
    m_assets.OnReload.Add(&cache, [&] { ++reloads; });
    Download("a.zip", Zip({{"Assets/a", "newer"}}));
    Download("b.zip", Zip({{"Assets/b", "added"}}));
    Download("main.txt", "a.zip|2\nb.zip|1\n");
    EXPECT_EQ(reloads, 3);
    EXPECT_EQ(m_assets.ReadText("Assets/a"), "newer");
    // Assets/old is gone: a downloaded archive replaces the built-in one as a whole and is not
    // merged with it entry by entry.
    EXPECT_THAT(m_assets.List("Assets/"), ElementsAre("Assets/a", "Assets/b"));
}

TEST_F(AssetsTest, ABrokenDownloadLeavesTheBuiltInArchive) {
    Download("a.zip", "<html>not found</html>");
    EXPECT_EQ(m_assets.ReadText("Assets/a"), "built in");
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("downloads/a.zip")));
}

TEST_F(AssetsTest, ADamagedEntryReadsAsMissing) {
    std::string zip = Zip({{"Assets/a", "precious"}});
    // The entry now reads "qrecious" and no longer matches its checksum, while the archive itself
    // still opens. The built-in text is not used in its place.
    zip[zip.find("precious")] = 'q';
    Download("a.zip", zip);
    EXPECT_EQ(m_assets.ReadText("Assets/a"), std::nullopt);
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("a.zip: the entry Assets/a")));
}

TEST_F(AssetsTest, NothingReachesOutsideItsFolder) {
    m_folder.Write("baked/resources/UI/a.xml", "ours");
    Download("a.zip", Zip({{"UI/a.xml", "theirs"}, {"Assets/../UI/a.xml", "theirs"}}));
    // Archive entries count only below Assets/ and without ".." in their path, so the loose file
    // keeps its place. The built-in Assets/a went with the archive that was replaced.
    EXPECT_THAT(m_assets.List(""), ElementsAre("UI/a.xml"));
    EXPECT_EQ(m_assets.ReadText("UI/a.xml"), "ours");
    EXPECT_EQ(m_assets.ReadText("../archives/sets.txt"), std::nullopt);
    // "../b" and "/c" would leave the folder, "d" has no version and "e" has one field too many,
    // so these are dropped. The second "a" replaces the version of the first but keeps its
    // position, and an empty version is allowed.
    EXPECT_EQ(FormatVersionList(ParseVersionList("a|1\n../b|1\n/c|1\nd\ne|1|2\nf/g|\na|2")), "a|2\nf/g|\n");
}

TEST_F(AssetsTest, PagesAreDecodedOnlyWhenDrawnAndMayBeBroken) {
    m_folder.Write("baked/resources/a.sprites", "page\ta.page\t2 2\nsprite\ta\t0 0 1 2 8 8 0 0 0 0 .5 .5\n");
    m_folder.Write("baked/resources/a.page", "no picture");
    const Sprite sprite = m_assets.GetSprite("a");
    ASSERT_TRUE(sprite);
    // The extension does not matter when a sprite is looked up.
    EXPECT_EQ(sprite, m_assets.GetSprite("a.png"));
    EXPECT_FALSE(m_assets.GetSprite("b"));
    EXPECT_THAT(m_log.Errors(), ElementsAre("no picture: b"));
    // Only this access decodes the page. A broken one still gives 2 * 2 * 4 = 16 bytes, so whoever
    // draws it needs no special case, and the second error appears only now.
    EXPECT_EQ(sprite.GetTexture()->Pixels().size(), 16u);
    EXPECT_THAT(m_log.Errors(), ElementsAre(testing::_, HasSubstr("a.page")));
}

TEST_F(AssetsTest, OnlyAPictureAloneOnItsPageIsReadAsBaked) {
    // The sprite alone covers its whole page of 2 by 2, while shared covers 1 by 2. Only in the
    // first case is the page's file also the picture's file.
    m_folder.Write("baked/resources/a.sprites",
                   "page\ta.page\t2 2\nsprite\talone\t0 0 2 2 8 8 0 0 0 0 .5 .5\n"
                   "page\tb.page\t2 2\nsprite\tshared\t0 0 1 2 8 8 0 0 0 0 .5 .5\n");
    m_folder.Write("baked/resources/a.page", "the file of a");
    m_folder.Write("baked/resources/b.page", "the file of b");
    EXPECT_EQ(m_assets.ReadPictureFile("alone"), "the file of a");
    EXPECT_EQ(m_assets.ReadPictureFile("shared"), std::nullopt);
}

TEST(TextureTest, SurvivesEncodingAndScaling) {
    const std::vector<uint8_t> pixels{200, 0, 0, 255, 0, 40, 20, 55};
    const auto texture = Texture::FromPixels(2, 1, pixels);
    EXPECT_THAT(Texture::Decode(*texture->EncodePng())->Pixels(), testing::ElementsAreArray(pixels));
    // One pixel from two is their average in each channel: (200 + 0) / 2 = 100 and (255 + 55) / 2
    // = 155.
    EXPECT_THAT(texture->Scaled(1, 1)->Pixels(), ElementsAre(100, 20, 10, 155));
    const auto photo = Texture::Decode(*texture->Scaled(64, 32)->EncodeJpeg());
    EXPECT_EQ(photo->Size(), glm::vec2(64, 32));
    // JPEG loses detail, so the colour is compared with some room. PNG above must return the exact
    // bytes.
    EXPECT_NEAR(photo->Pixels()[0], 200, 4);
}

TEST(TextureTest, RefusesWhatIsNoPictureOrTooLarge) {
    const auto texture = Texture::FromPixels(16, 16);
    std::string huge = *texture->EncodeJpeg();
    // FF C0 starts the JPEG frame header, and five bytes on is the high byte of the height. 16
    // rows thus become 0x7F10 = 32528, which must be refused by size although the data is tiny.
    huge[huge.find("\xFF\xC0") + 5] = '\x7F';
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), texture->EncodePng()->substr(0, 40), huge}) {
        EXPECT_EQ(Texture::Decode(bytes), nullptr);
    }
}

TEST(JsonTest, ReadsAreStrict) {
    const Json row = Json::Parse(R"([{"n": 3, "x": 3.0, "big": 4294967296, "s": "3", "b": true}])").Items().at(0);
    EXPECT_EQ(row["n"].AsInt(), 3);
    EXPECT_EQ(row["big"].AsInt64(), 4294967296);
    // Nothing is converted: 3.0, "3" and true are no integers, and 4294967296 is 2^32, too large
    // for an int. An absent key gives nullopt like the rest.
    for (const char* key : {"x", "big", "s", "b", "absent"}) EXPECT_EQ(row[key].AsInt(), std::nullopt) << key;
    // Going deeper into a number or a missing value gives an empty value again, so a chain of keys
    // needs no check in between.
    EXPECT_FALSE(row["n"]["deeper"]["still"]);

    std::string error;
    EXPECT_FALSE(Json::Parse("[1,\n2,]", &error));
    EXPECT_THAT(error, HasSubstr("line 2"));
    // Brackets nested this deeply must be refused, as a parser that recurses without a limit would
    // run out of stack.
    EXPECT_FALSE(Json::Parse(std::string(10000, '[') + std::string(10000, ']')));
}

}  // namespace
}  // namespace tidehall
