#include "FtpServer.h"
#include "TransferFixture.h"
#include "transfer/RequestRules.h"

using namespace Qt::StringLiterals;

namespace {
const BrowserTraits browser{u"Browser/1"_s, u"http://page.example/gallery"_s, u"session=1; theme=dark"_s};

class Redirects : public TransferTest
{
  protected:
    void SetUp() override { server.route("/p.jpg", okReply("picture")); }
    [[nodiscard]] QString text(const QString &path)
    {
        return first.DownLoad(server.address(path), {}, 0, browser).content;
    }
};

TEST_F(Redirects, AreFollowedWhateverTheirStatus)
{
    for (const char *status :
         {"301 Moved Permanently", "302 Found", "303 See Other", "307 Temporary", "308 Permanent"}) {
        server.route("/moved.jpg", redirectReply(u"/p.jpg"_s, status, "you are being redirected"));
        EXPECT_EQ(text(u"/moved.jpg"_s), u"picture"_s) << status;
        EXPECT_EQ(bytesOf(byFirst(server.address(u"/moved.jpg"_s), u"a.jpg"_s).file), "picture") << status;
        EXPECT_EQ(second.APIDownLoad(server.address(u"/moved.jpg"_s), {}, 0).content, u"picture"_s) << status;
    }
}

TEST_F(Redirects, MayBeRelativeAndInOtherScripts)
{
    server.route("/a/moved.jpg", redirectReply(u"../b/picture \u00E4.jpg"_s));
    server.route("/b/picture%20%C3%A4.jpg", okReply("umlaut"));
    EXPECT_EQ(text(u"/a/moved.jpg"_s), u"umlaut"_s);
}

TEST_F(Redirects, WithoutAPlaceAreContent)
{
    server.route("/nowhere.jpg", okReply("choose", {}, "300 Multiple Choices"));
    EXPECT_EQ(text(u"/nowhere.jpg"_s), u"choose"_s);
}

TEST_F(Redirects, ThatGoRoundInCirclesEnd)
{
    server.route("/a.jpg", redirectReply(u"/b.jpg"_s));
    server.route("/b.jpg", redirectReply(u"/a.jpg"_s));
    const Download download = byFirst(server.address(u"/a.jpg"_s), u"a.jpg"_s);
    EXPECT_TRUE(download.refusal.startsWith(u"Too many redirects"_s)) << qUtf8Printable(download.refusal);
    EXPECT_EQ(server.requests.size(), 21);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_NE(bySecond(server.address(u"/a.jpg"_s), u"a.jpg"_s).refusal, u""_s);
}

TEST_F(Redirects, LeadToNoOtherProtocol)
{
    const QString secret = at(u"secret.txt"_s);
    writeFile(secret, "secret");
    for (const QString &target :
         {u"file://"_s + secret, u"gopher://127.0.0.1/1"_s, u"dict://127.0.0.1/"_s, u"scp://127.0.0.1/etc/passwd"_s}) {
        server.route("/moved.jpg", redirectReply(target));
        const Download download = byFirst(server.address(u"/moved.jpg"_s), u"a.jpg"_s);
        EXPECT_NE(download.refusal, u""_s) << qUtf8Printable(target);
        EXPECT_EQ(names(), QStringList{u"secret.txt"_s});
    }
}

TEST_F(Redirects, MayLeadToAnFtpServer)
{
    writeFile(at(u"f.txt"_s), "by ftp");
    const FtpServer ftp(folder.path());
    server.route("/moved.jpg", redirectReply(ftp.address(u"/f.txt"_s)));
    EXPECT_EQ(text(u"/moved.jpg"_s), u"by ftp"_s);
}

TEST_F(Redirects, OnTheSameServerKeepTheBrowsersValues)
{
    server.route("/moved.jpg", redirectReply(u"/p.jpg"_s));
    EXPECT_EQ(text(u"/moved.jpg"_s), u"picture"_s);
    ASSERT_EQ(server.requests.size(), 2);
    for (const RawRequest &request : server.requests) {
        EXPECT_EQ(request.header("Cookie"), "session=1; theme=dark");
        EXPECT_EQ(request.header("Referer"), "http://page.example/gallery");
        EXPECT_EQ(request.header("User-Agent"), "Browser/1");
    }
}

TEST_F(Redirects, ToAnotherServerTakeNothingPrivateAlongNorBringItBack)
{
    RawServer other;
    other.route("/back.jpg", redirectReply(server.address(u"/p.jpg"_s)));
    server.route("/moved.jpg", redirectReply(other.address(u"/back.jpg"_s)));
    EXPECT_EQ(text(u"/moved.jpg"_s), u"picture"_s);
    ASSERT_EQ(server.requests.size(), 2);
    ASSERT_EQ(other.requests.size(), 1);
    EXPECT_NE(server.requests[0].header("Cookie"), "");
    for (const RawRequest &request : {other.requests[0], server.requests[1]}) {
        EXPECT_EQ(request.header("Cookie"), "");
        EXPECT_EQ(request.header("Referer"), "");
        EXPECT_EQ(request.header("User-Agent"), "Browser/1");
    }
}

TEST_F(Redirects, ToAnotherNameOfTheSameMachineTakeNothingPrivateAlong)
{
    server.route("/moved.jpg", redirectReply(server.address(u"/p.jpg"_s, u"localhost"_s)));
    EXPECT_EQ(text(u"/moved.jpg"_s), u"picture"_s);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].header("Cookie") + server.requests[1].header("Referer"), "");
}

class BrowserValues : public TransferTest
{
  protected:
    void SetUp() override { server.route("/p.jpg", okReply("picture")); }
    [[nodiscard]] RawRequest sentWith(const BrowserTraits &traits)
    {
        static_cast<void>(first.DownLoad(server.address(u"/p.jpg"_s), {}, 0, traits));
        return server.requests.isEmpty() ? RawRequest() : server.requests.takeLast();
    }
};

TEST_F(BrowserValues, AreNotNeeded)
{
    const RawRequest request = sentWith({});
    EXPECT_EQ(request.header("Cookie") + request.header("Referer"), "");
    EXPECT_TRUE(request.header("User-Agent").startsWith("Mozilla/5.0 (compatible; Trawlex/"));
}

TEST_F(BrowserValues, AreNotSentOnTheSecondPath)
{
    static_cast<void>(second.APIDownLoad(server.address(u"/p.jpg"_s), {}, 0));
    const RawRequest request = server.requests.value(0);
    EXPECT_EQ(request.header("User-Agent"), "VB OpenUrl");
    EXPECT_EQ(request.header("Cookie") + request.header("Referer"), "");
    EXPECT_EQ(request.header("Cache-Control"), "no-cache");
    EXPECT_EQ(request.header("Pragma"), "no-cache");
}

TEST_F(BrowserValues, ThatWouldEndTheirLineStayBehind)
{
    const RawRequest request = sentWith({u"A\r\nX-Evil: 1"_s, u"http://h/\r\nX-Evil: 1"_s, u"a=b\nX-Evil: 1"_s});
    EXPECT_FALSE(request.head.contains("X-Evil"));
    EXPECT_EQ(request.header("Cookie"), "");
}

TEST_F(BrowserValues, ARefererTellsNeitherPasswordNorFragment)
{
    EXPECT_EQ(sentWith({{}, u"http://me:secret@page.example/g#top"_s, {}}).header("Referer"), "http://page.example/g");
}

TEST_F(BrowserValues, ARefererDoesNotLeaveASafePageForAnUnsafeOne)
{
    EXPECT_EQ(sentWith({{}, u"https://page.example/g"_s, {}}).header("Referer"), "");
}

TEST_F(BrowserValues, OnlyPagesOfTheWebAreReferers)
{
    for (const QString &page : {u"about:blank"_s, u"file:///home/me/list.htm"_s, u"chrome://settings"_s, u""_s})
        EXPECT_EQ(sentWith({{}, page, {}}).header("Referer"), "") << qUtf8Printable(page);
}

struct Hop
{
    const char *tag;
    QString from;
    QString to;
    bool keeps;
};

class Hops : public testing::TestWithParam<Hop>
{
};

TEST_P(Hops, KeepWhatTheyMay)
{
    const TransferRequest request{.address = GetParam().from, .browser = browser};
    const TransferRequest next = RequestRules::redirected(request, GetParam().to);
    EXPECT_EQ(next.address, GetParam().to);
    EXPECT_EQ(next.browser.userAgent, browser.userAgent);
    EXPECT_EQ(next.browser.cookies, GetParam().keeps ? browser.cookies : u""_s);
    EXPECT_EQ(next.browser.referer, GetParam().keeps ? browser.referer : u""_s);
}

const Hop hops[] = {
    {"same_server", u"http://h/a"_s, u"http://h/b"_s, true},
    {"same_server_without_protocol", u"h.example/a"_s, u"http://h.example/b"_s, true},
    {"case_of_the_host", u"http://H.example/a"_s, u"http://h.EXAMPLE/b"_s, true},
    {"the_usual_port_named", u"http://h/a"_s, u"http://h:80/b"_s, true},
    {"to_the_safe_protocol", u"http://h/a"_s, u"https://h/b"_s, true},
    {"from_the_safe_protocol", u"https://h/a"_s, u"http://h/b"_s, false},
    {"to_another_port", u"http://h/a"_s, u"http://h:8080/b"_s, false},
    {"to_a_safe_protocol_of_another_port", u"http://h/a"_s, u"https://h:8443/b"_s, false},
    {"to_a_subdomain", u"http://h.example/a"_s, u"http://www.h.example/b"_s, false},
    {"to_another_host", u"http://h/a"_s, u"http://i/a"_s, false},
    {"host_as_user", u"http://h/a"_s, u"http://h@i/a"_s, false},
    {"to_another_protocol", u"http://h/a"_s, u"ftp://h/a"_s, false},
    {"to_no_address", u"http://h/a"_s, u"http:///a"_s, false},
};
INSTANTIATE_TEST_SUITE_P(Servers, Hops, testing::ValuesIn(hops), [](const auto &row) { return row.param.tag; });

struct Encoding
{
    const char *tag;
    QString address;
    QByteArray encoded;
};

class Encodings : public testing::TestWithParam<Encoding>
{
};

TEST_P(Encodings, AreThoseOfARequest)
{
    EXPECT_EQ(RequestRules::encodedAddress(GetParam().address), GetParam().encoded);
}

const Encoding encodings[] = {
    {"plain", u"http://h.example/a/b.jpg?x=1&y=2"_s, "http://h.example/a/b.jpg?x=1&y=2"},
    {"blanks_around", u"  http://h/a.jpg "_s, "http://h/a.jpg"},
    {"no_protocol", u"h.example/a.jpg"_s, "http://h.example/a.jpg"},
    {"no_protocol_but_a_port", u"localhost:8080/a.jpg"_s, "http://localhost:8080/a.jpg"},
    {"ftp_by_its_name", u"ftp.h.example/a.jpg"_s, "ftp://ftp.h.example/a.jpg"},
    {"blank", u"http://h/a b.jpg"_s, "http://h/a%20b.jpg"},
    {"quotes", u"http://h/a\"b'.jpg"_s, "http://h/a%22b'.jpg"},
    {"encoded_already", u"http://h/a%20b%2Fc.jpg"_s, "http://h/a%20b%2Fc.jpg"},
    {"percent_alone", u"http://h/100%.jpg"_s, "http://h/100%25.jpg"},
    {"other_scripts", u"http://h/\u00E4\u4E2D.jpg"_s, "http://h/%C3%A4%E4%B8%AD.jpg"},
    {"host_in_another_script", u"http://b\u00FCcher.example/a"_s, "http://xn--bcher-kva.example/a"},
    {"fragment", u"http://h/a.jpg#top"_s, "http://h/a.jpg"},
    {"backslash", u"http://h/a\\b.jpg"_s, "http://h/a%5Cb.jpg"},
    {"nothing", u""_s, ""},
    {"no_host", u"http:///a.jpg"_s, ""},
};
INSTANTIATE_TEST_SUITE_P(Addresses, Encodings, testing::ValuesIn(encodings),
                         [](const auto &row) { return row.param.tag; });
} // namespace
