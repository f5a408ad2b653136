// The bridge and the native methods, in a real Java machine that checks every use of JNI.

#include <gmock/gmock.h>

#include <cstdio>

#include "core/config.h"
#include "core/language.h"
#include "engine/io/files.h"
#include "net/game_connect.h"
#include "platform/api_inteface.h"
#include "platform/java/java_host.h"
#include "platform/java/jni_support.h"
#include "platform/payment.h"
#include "platform/photo.h"
#include "platform/web_view.h"
#include "tests/support/journey/journey.h"

/// Makes this program the library "tivra" that the Java class loads.
extern "C" JNIEXPORT jint JNI_OnLoad_tivra(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace {

constexpr char kUploadPath[] = "/api/user/UpLoadHead.aspx";
constexpr char kRegisterPath[] = "/api/platform/register.aspx";

// The hook below is a plain function with no object to write to, so its text is gathered in a
// global.
std::string g_machineOutput;

// Stands in for the machine's vfprintf and so returns the full length, even where a message over
// 1023 characters is kept only in part.
jint JNICALL KeepOutput(FILE*, const char* format, va_list arguments) {
  char line[1024];
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  g_machineOutput += line;
  return length;
}

/// A process can start only one machine, and each test has a process of its own.
class JavaMachine {
 protected:
  // The option strings are locals because JavaVMOption takes pointers to writable characters,
  // which must stay valid until the machine has been created.
  JavaMachine() {
    // Makes the machine check the arguments and state of each JNI call and print warnings, which
    // ~Java() looks for in the output.
    std::string check = "-Xcheck:jni";
    // The performance data would else be kept in /tmp.
    std::string quiet = "-XX:-UsePerfData";
    std::string hook = "vfprintf";
    std::string path =
        "-Djava.class.path=" + engine::files::programFolder() + "../tests/java/classes";
    JavaVMOption options[] = {{hook.data(), reinterpret_cast<void*>(KeepOutput)},
                              {check.data()},
                              {quiet.data()},
                              {path.data()}};
    // JNI_FALSE means that an unknown option is not ignored: creation then fails, and the
    // exception carries the output so far.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    if (JNI_CreateJavaVM(&machine_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK) {
      throw std::runtime_error("no Java machine: " + g_machineOutput);
    }
    // The host needs a running machine, hence the optional that is filled only here.
    host_.emplace(*machine_);
  }
  ~JavaMachine() { machine_->DestroyJavaVM(); }

  /// Has the Java class do a step, and returns the calls that it has had since the last one.
  std::string Play(const char* step = "", int number = 0) {
    // This must come before the other JNI calls, as few of them are allowed while an exception is
    // pending.
    EXPECT_FALSE(env_->ExceptionCheck()) << "the bridge left an exception pending";
    const JniScope scope(*env_);
    jclass type = env_->FindClass("com/brackmoor/tivra/CWebView");
    if (Threw(*env_)) throw std::runtime_error("the Java class does not load");
    // The signature stands for a static method that takes a String and an int and returns a
    // String.
    jmethodID play =
        env_->GetStaticMethodID(type, "play", "(Ljava/lang/String;I)Ljava/lang/String;");
    jobject calls = env_->CallStaticObjectMethod(type, play, env_->NewStringUTF(step), number);
    EXPECT_FALSE(Threw(*env_)) << step;
    return jstringTostring(*env_, static_cast<jstring>(calls));
  }

  std::optional<JavaHost> host_;

 private:
  JavaVM* machine_ = nullptr;
  JNIEnv* env_ = nullptr;
};

// Bases are destroyed in reverse order, so Journey is torn down while the machine and host_ still
// exist.
class Java : public testing::Test, protected JavaMachine, public Journey {
 protected:
  Java() { Launch({.host = &*host_}); }
  ~Java() override {
    // Done in the destructor so that every test is held to it, whatever else it checks.
    EXPECT_THAT(g_machineOutput, testing::Not(testing::HasSubstr("WARNING in native method")));
  }

  // The flag that keeps the connection while the player is away in another activity: choosing a
  // photo sets it, and a result has to clear it.
  static bool IsKept() { return CGameConnect::CreateInstance()->GetTempConnect(); }
  void AwaitCharacterForm() {
    Await("the character's form", [this] { return CanTap("TextField_Name"); });
  }
};

TEST_F(Java, EachBridgeReachesItsMethod) {
  CWebView::Open("http://hall/", {1, 2, 3, 4});
  CWebView::Close();
  WeChatPay::Pay("{}");
  AliPay::Pay("N1", "金币", "一袋", "6.00", "http://notify");
  EXPECT_TRUE(ApiInteface::IsWIFI());
  // One Open() makes two Java calls, ShowWeb with the four numbers in order and then updateURL.
  // Play() also empties the list, so each expectation covers only the calls since the last one.
  EXPECT_EQ(Play(),
            "ShowWeb 1 2 3 4;updateURL http://hall/;removeWeb;WeChatPay {};"
            "AliPay N1 金币 一袋 6.00 http://notify;isWifi;");
  EXPECT_EQ(Play("collect"), "freed;");

  CPhoto::SelectPhoto("");
  EXPECT_EQ(Play(), "ShowWeb 1 1 1 1;updateURL ;removeWeb;gotoActivity;");
}

TEST_F(Java, AnyTextCrosses) {
  using namespace std::string_literals;
  // A character outside the 16-bit range, a zero byte inside the text, an invalid byte, and a
  // character cut after two of its three bytes. The s suffix is needed, as a plain literal would
  // end at the zero. Each broken sequence arrives as one replacement character.
  const std::pair<std::string, std::string> kCases[] = {
      {"😀", "😀"}, {"a\0b"s, "a\0b"s}, {"\xff", "\uFFFD"}, {"cut \xe4\xb8", "cut \uFFFD"}};
  for (const auto& [sent, seen] : kCases) {
    WeChatPay::Pay(sent);
    EXPECT_EQ(Play(), "WeChatPay " + seen + ";");
  }
}

TEST_F(Java, WhatIsMissingOrThrowsIsSkippedAndNoAddressIsLogged) {
  testing::internal::CaptureStderr();
  ApiInteface::OpenUrl("http://hall/?password=secret");
  EXPECT_EQ(Play("fail"), "");

  CWebView::Open("http://hall/?password=secret", {});
  // The list below shows that the call did arrive, so false here is the answer for a call that
  // throws, where the earlier test got true.
  EXPECT_FALSE(ApiInteface::IsWIFI());
  EXPECT_EQ(Play("lose instance"),
            "ShowWeb 0 0 0 0;updateURL http://hall/?password=secret;isWifi;");

  CWebView::Close();
  // With the instance gone, Close() must reach nothing and must not crash.
  EXPECT_EQ(Play(), "");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("showSysWebView: failed"));
  // The failure is logged by method name alone, since an address can carry a password in its
  // query.
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(Java, OnlyALengthWithinTheArrayIsAPhotoButEveryResultEndsTheAbsence) {
  SignIn();
  Hall()->web().Route(kUploadPath, [](const hall::WebRequest&) { return hall::Failure(""); });
  // Only 3 lies within the array, so the four rounds make a single upload, and its three bytes are
  // "JPE". The other lengths upload nothing but must still clear the flag.
  for (const int length : {-1, 0, 5, 3}) {
    CPhoto::SelectPhoto("");
    ASSERT_TRUE(IsKept());
    Play("photo", length);
    Step(5);
    EXPECT_FALSE(IsKept()) << length;
  }
  ASSERT_EQ(Received(kUploadPath).size(), 1u);
  EXPECT_EQ(Received(kUploadPath)[0]["head"], "JPE");

  // Set by hand, because no payment is started here and only the clearing is of interest.
  CGameConnect::CreateInstance()->SetTempConnect(true);
  Play("pay");
  Step();
  EXPECT_FALSE(IsKept());
}

TEST_F(Java, APartnerLoginRegistersAndSignsInUnlessItFailed) {
  // The number 0 stands for a failed login: the web view closes, an error is shown and nothing is
  // registered. With 77 the account's name is the platform, an underscore and that number.
  EXPECT_EQ(Play("partner login", 0), "removeWeb;");
  Step(20);
  EXPECT_TRUE(ShowsText(LanguageText("error_config")));
  EXPECT_TRUE(Received(kRegisterPath).empty());

  EXPECT_EQ(Play("partner login", 77), "removeWeb;");
  AwaitCharacterForm();
  EXPECT_TRUE(Hall()->accounts().Find("40952_77"));
  EXPECT_EQ(CConfig::GetValue("platform").asString(), "40952");
}

TEST_F(Java, A360LoginRegistersAndSignsIn) {
  Play("360 login");
  AwaitCharacterForm();
  const hall::WebRequest request = Received(kRegisterPath).at(0);
  EXPECT_EQ(request["user"], "玩家😀360");
  // The & survives only if the request escapes it; otherwise the field would end after "a".
  EXPECT_EQ(request["third"], "a&b");
  EXPECT_EQ(request["fourth"], "");
  EXPECT_EQ(CConfig::GetValue("platform").asString(), "360");
}

}  // namespace
