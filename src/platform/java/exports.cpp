// The native methods of the Java side. Nothing refers to them, so link the library whole.

#include <vector>

#include "platform/host_results.h"
#include "platform/java/jni_support.h"

extern "C" {

/// A length below 0 or beyond the array counts as no photo.
JNIEXPORT void JNICALL Java_com_brackmoor_tivra_UserInfoActivity_camaraResult(JNIEnv* env, jobject,
                                                                              jbyteArray array,
                                                                              jint length) {
  std::vector<uint8_t> photo;
  if (array && length > 0 && length <= env->GetArrayLength(array)) {
    photo.resize(static_cast<size_t>(length));
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(photo.data()));
  }
  OnPhotoResult(photo);
}

JNIEXPORT void JNICALL Java_com_brackmoor_tivra_CWebView_loginGame(JNIEnv*, jobject, jint userId,
                                                                   jboolean failed) {
  OnPartnerLogin(userId, failed != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_brackmoor_tivra_CWebView_LoginSuccess(JNIEnv* env, jobject,
                                                                      jstring user, jstring third,
                                                                      jstring fourth) {
  On360Login(jstringTostring(*env, user), jstringTostring(*env, third),
             jstringTostring(*env, fourth));
}

JNIEXPORT void JNICALL Java_com_brackmoor_tivra_CWebView_CallBackPay(JNIEnv*, jobject) {
  OnPaymentEnd();
}

}  // extern "C"
