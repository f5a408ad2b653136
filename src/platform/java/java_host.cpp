/*
 * Calls the Java class CWebView through JNI for each host operation. CallVoid converts the
 * arguments and relies on WithMethod to find the instance and the method; that in turn runs inside
 * WithClass, which attaches the thread, finds the class and logs the outcome. IsWifi uses
 * WithMethod directly because it needs a result, and GotoActivity uses WithClass because its
 * method is static.
 */
#include "platform/java/java_host.h"

#include "engine/io/console.h"
#include "platform/java/jni_support.h"

namespace {

constexpr char kClass[] = "com/brackmoor/tivra/CWebView";
constexpr char kTakesText[] = "(Ljava/lang/String;)V";

/// Runs `use(env, type)`, which tells whether its call was made and returned.
template <typename Use>
void WithClass(JavaVM& machine, const char* method, Use use) {
  JNIEnv* env = nullptr;
  // On a thread that is attached already this only yields its environment, so it can precede each
  // call.
  if (machine.AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return;
  // Stands before the first lookup, so that the class, the instance and the converted texts are
  // all freed at the end.
  const JniScope scope(*env);
  jclass type = env->FindClass(kClass);
  // The first check clears a failed class lookup before `use` can run with a null class; the last
  // one catches what the Java method itself threw.
  const bool called = !Threw(*env) && use(*env, type) && !Threw(*env);
  engine::log("CWebView.%s: %s", method, called ? "called" : "failed");
}

/// Runs `call(env, instance, method)` when there are both.
template <typename Call>
void WithMethod(JavaVM& machine, const char* name, const char* signature, Call call) {
  WithClass(machine, name, [&](JNIEnv& env, jclass type) {
    jmethodID getInstance = env.GetStaticMethodID(type, "getInstance", "()Ljava/lang/Object;");
    if (Threw(env)) return false;
    jobject instance = env.CallStaticObjectMethod(type, getInstance);
    // `getInstance` is declared to return a plain Object, so its class is checked before a method
    // ID of CWebView is used on it.
    if (Threw(env) || !instance || !env.IsInstanceOf(instance, type)) return false;
    jmethodID method = env.GetMethodID(type, name, signature);
    if (Threw(env)) return false;
    call(env, instance, method);
    return true;
  });
}

jint ToJava(JNIEnv& /*env*/, int number) { return number; }
jstring ToJava(JNIEnv& env, const std::string& text) { return ToJavaString(env, text); }

template <typename... Arguments>
void CallVoid(JavaVM& machine, const char* name, const char* signature,
              const Arguments&... arguments) {
  WithMethod(machine, name, signature, [&](JNIEnv& env, jobject instance, jmethodID method) {
    // A text that cannot be converted reaches Java as null, its exception already cleared.
    env.CallVoidMethod(instance, method, ToJava(env, arguments)...);
  });
}

}  // namespace

void JavaHost::ShowWeb(const WebRectangle& rectangle) {
  CallVoid(machine_, "ShowWeb", "(IIII)V", rectangle.left, rectangle.top, rectangle.right,
           rectangle.bottom);
}

void JavaHost::UpdateUrl(const std::string& address) {
  CallVoid(machine_, "updateURL", kTakesText, address);
}

void JavaHost::RemoveWeb() { CallVoid(machine_, "removeWeb", "()V"); }

void JavaHost::ShowSysWebView(const std::string& address) {
  CallVoid(machine_, "showSysWebView", kTakesText, address);
}

bool JavaHost::IsWifi() {
  bool wifi = false;
  WithMethod(machine_, "isWifi", "()Z", [&wifi](JNIEnv& env, jobject instance, jmethodID method) {
    // The exception is only looked at here and stays pending, so that WithClass still sees it and
    // logs a failure.
    wifi = env.CallBooleanMethod(instance, method) && !env.ExceptionCheck();
  });
  return wifi;
}

void JavaHost::PayWithWeChat(const std::string& order) {
  CallVoid(machine_, "WeChatPay", kTakesText, order);
}

void JavaHost::PayWithAlipay(const AlipayOrder& order) {
  CallVoid(machine_, "AliPay",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
           "Ljava/lang/String;)V",
           order.orderNumber, order.subject, order.body, order.price, order.notifyAddress);
}

void JavaHost::GotoActivity() {
  constexpr char kName[] = "gotoActivity";
  WithClass(machine_, kName, [&kName](JNIEnv& env, jclass type) {
    jmethodID method = env.GetStaticMethodID(type, kName, "()V");
    if (Threw(env)) return false;
    env.CallStaticVoidMethod(type, method);
    return true;
  });
}
