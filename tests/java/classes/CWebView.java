package com.brackmoor.tivra;

import java.lang.ref.WeakReference;

/** The Java side for the tests: it notes its calls, and plays the flows that end in native code. */
public class CWebView {
  static {
    System.loadLibrary("tivra");
  }

  private static final StringBuilder calls = new StringBuilder();
  private static Object instance = new CWebView();
  private static WeakReference<String> lastAddress;
  private static boolean failing;

  public static Object getInstance() { return instance; }
  public static void gotoActivity() { note("gotoActivity"); }

  public void WeChatPay(String order) { note("WeChatPay " + order); }
  public void AliPay(String number, String subject, String body, String price, String notify) {
    note(String.join(" ", "AliPay", number, subject, body, price, notify));
  }
  public void ShowWeb(int left, int top, int right, int bottom) {
    note("ShowWeb " + left + " " + top + " " + right + " " + bottom);
  }
  public void updateURL(String address) {
    lastAddress = new WeakReference<>(address);
    note("updateURL " + address);
  }
  public void removeWeb() { note("removeWeb"); }
  public boolean isWifi() {
    note("isWifi");
    return true;
  }
  // showSysWebView is missing on purpose.

  private native void loginGame(int userId, boolean failed);
  private native void LoginSuccess(String user, String third, String fourth);
  private native void CallBackPay();

  private static void note(String call) {
    calls.append(call).append(';');
    if (failing) throw new IllegalStateException(call);
  }

  /** Does what the test names, and returns the calls noted since it was last asked. */
  static String play(String step, int number) throws InterruptedException {
    CWebView view = new CWebView();
    switch (step) {
      case "fail" -> failing = true;
      case "lose instance" -> instance = null;
      case "collect" -> {
        System.gc();
        note(lastAddress.get() == null ? "freed" : "leaked");
      }
      case "partner login" -> view.loginGame(number, number == 0);
      case "360 login" -> view.LoginSuccess("玩家😀360", "a&b", null);
      case "pay" -> elsewhere(view::CallBackPay);
      case "photo" -> elsewhere(() -> new UserInfoActivity().camaraResult("JPEG".getBytes(), number));
      default -> {}
    }
    String noted = calls.toString();
    calls.setLength(0);
    return noted;
  }

  private static void elsewhere(Runnable task) throws InterruptedException {
    Thread thread = new Thread(task);
    thread.start();
    thread.join();
  }
}
