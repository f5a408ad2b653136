/*
 * Carries texts between C++ and Java and keeps exceptions and local references from piling up.
 * Both conversions use Java's own String class with a named charset, one through its constructor
 * and one through `getBytes`, and they ask Threw after the lookups and allocations before going
 * on.
 */
#include "platform/java/jni_support.h"

namespace {

// Covers the Alipay call: five texts at four references each, plus the class and the instance,
// make 22.
constexpr jint kLocalReferences = 32;
constexpr char kStringClass[] = "java/lang/String";
/// JNI's own string functions speak a modified UTF-8, and trust what they are given.
constexpr char kCharset[] = "utf-8";

}  // namespace

JniScope::JniScope(JNIEnv& env)
    : env_(env), hasFrame_(env.PushLocalFrame(kLocalReferences) == JNI_OK) {
  // A failed push leaves an OutOfMemoryError pending.
  Threw(env_);
}

JniScope::~JniScope() {
  Threw(env_);
  // A pop without its own push would free the caller's frame.
  if (hasFrame_) env_.PopLocalFrame(nullptr);
}

bool Threw(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

jstring ToJavaString(JNIEnv& env, std::string_view text) {
  // No JniScope here: it would free the returned string as well. The caller's frame holds the
  // temporaries.
  jclass type = env.FindClass(kStringClass);
  if (Threw(env)) return nullptr;
  jmethodID decode = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  if (Threw(env)) return nullptr;
  jstring charset = env.NewStringUTF(kCharset);
  if (Threw(env)) return nullptr;
  const auto size = static_cast<jsize>(text.size());
  jbyteArray bytes = env.NewByteArray(size);
  if (Threw(env)) return nullptr;
  env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  if (Threw(env)) return nullptr;
  jobject string = env.NewObject(type, decode, bytes, charset);
  return Threw(env) ? nullptr : static_cast<jstring>(string);
}

std::string jstringTostring(JNIEnv& env, jstring string) {
  if (!string) return {};
  // The result is a C++ string, so every Java reference made here can go on return.
  const JniScope scope(env);
  jmethodID encode =
      env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
  if (Threw(env)) return {};
  jstring charset = env.NewStringUTF(kCharset);
  if (Threw(env)) return {};
  auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, encode, charset));
  if (Threw(env)) return {};
  const jsize size = env.GetArrayLength(bytes);
  std::string text(static_cast<size_t>(size), '\0');
  env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
  return text;
}
