package tipoff.host;

import java.util.ArrayList;
import java.util.List;

/**
 * A small stand-in for the phone application's helper class: the ten methods the game
 * calls, which here only record what they were asked, and the game's three callbacks.
 */
public final class TipoffHelper {
    public static final String VERSION = "2.3.0";
    public static final String BUILD = "45";
    public static final List<String> calls = new ArrayList<>();

    private TipoffHelper() {}

    public static void showLoginPanel(String autoStart) { calls.add("showLoginPanel " + autoStart); }
    public static void openURL(String address) { calls.add("openURL " + address); }
    public static void showActivitiesPage(String managerId) { calls.add("showActivitiesPage " + managerId); }
    public static void keyBackClicked() { calls.add("keyBackClicked"); }
    public static void closeSplash() { calls.add("closeSplash"); }
    public static void logout() { calls.add("logout"); }
    public static String bundleVersion() { calls.add("bundleVersion"); return VERSION; }
    public static String bundleBuildNumber() { calls.add("bundleBuildNumber"); return BUILD; }
    public static void setServerId(String id) { calls.add("setServerId " + id); }
    public static void setWebURL(String host) { calls.add("setWebURL " + host); }

    public static native void nativePlayerLoginSucceed(String userId);
    public static native String nativeGetCharacterId();
    public static native void nativeBackToStartView();

    public static int count(String call) {
        int n = 0;
        for (String c : calls) if (c.equals(call)) n++;
        return n;
    }
}
