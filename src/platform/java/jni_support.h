/// Safe use of JNI: texts, exceptions and local references.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Frees every local reference made while it lives, and clears any exception left pending.
class JniScope {
 public:
  explicit JniScope(JNIEnv& env);
  JniScope(const JniScope&) = delete;
  JniScope& operator=(const JniScope&) = delete;
  ~JniScope();

 private:
  JNIEnv& env_;
  bool hasFrame_;
};

/// Whether the last call threw. The exception is cleared, and not printed: its message may quote
/// an address that carries the password.
bool Threw(JNIEnv& env);

/// A local reference; null without memory. Bytes that are no UTF-8 become replacement characters.
jstring ToJavaString(JNIEnv& env, std::string_view text);
/// The string's UTF-8; empty for null.
std::string jstringTostring(JNIEnv& env, jstring string);
