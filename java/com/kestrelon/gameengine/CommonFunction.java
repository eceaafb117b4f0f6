package com.kestrelon.gameengine;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * Stands in for the app's Java side on the desktop: answers device facts, keeps the notification
 * schedule, and plays the ad networks and the share sheet as an app would, reporting back through
 * the natives that the game registers, from a Java thread and after a short delay. Every call is
 * recorded so that tests can read what the game asked for; the static set-up methods let them
 * change the answers, and a VM option -Dcommonfunction.METHOD=VALUE sets the answer of a query
 * method for a whole run.
 */
public final class CommonFunction
{
    private static final CommonFunction INSTANCE = new CommonFunction();
    private static final long DEFAULT_DELAY_MILLIS = 50;
    private static final String DEFAULT_SHARE_RESULT = "1";
    private static final String PROPERTY_PREFIX = "commonfunction.";

    private static final Object LOCK = new Object();
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> throwing = new LinkedHashSet<>();
    private static final List<Future<?>> pendingEvents = new ArrayList<>();
    private static final List<WeakReference<String>> textArguments = new ArrayList<>();
    private static boolean instanceAvailable = true;
    private static boolean adsFailing = false;
    private static long delayMillis = DEFAULT_DELAY_MILLIS;
    private static String shareResult = DEFAULT_SHARE_RESULT;

    // One thread, so that the events reach the game in the order the ads produce them.
    private static final ScheduledExecutorService events =
        Executors.newSingleThreadScheduledExecutor(runnable -> {
            Thread thread = new Thread(runnable, "java-side-events");
            thread.setDaemon(true);
            return thread;
        });

    private final Set<String> scheduledNotifications = new LinkedHashSet<>();
    private final Set<String> readyAds = new LinkedHashSet<>();
    private boolean appSession = false;

    private CommonFunction() {}

    public static CommonFunction getInstance()
    {
        synchronized (LOCK)
        {
            calls.add("getInstance()");
            if (throwing.contains("getInstance"))
            {
                throw new IllegalStateException("stand-in failure in getInstance");
            }
            return instanceAvailable ? INSTANCE : null;
        }
    }

    // ---- Set-up for tests and hosts ----

    /** Forgets the recorded calls and every set answer, and waits for the pending events. */
    public static void reset()
    {
        awaitEvents(10_000);
        synchronized (LOCK)
        {
            calls.clear();
            textArguments.clear();
            answers.clear();
            throwing.clear();
            instanceAvailable = true;
            adsFailing = false;
            delayMillis = DEFAULT_DELAY_MILLIS;
            shareResult = DEFAULT_SHARE_RESULT;
            INSTANCE.scheduledNotifications.clear();
            INSTANCE.readyAds.clear();
            INSTANCE.appSession = false;
        }
    }

    /** Replaces the answer of a query method: text as is, "true"/"false", or a decimal number. */
    public static void setAnswer(String method, String value)
    {
        synchronized (LOCK)
        {
            answers.put(method, value);
        }
    }

    /** Makes the named method (or "getInstance") throw once it has recorded its call. */
    public static void setThrowing(String method)
    {
        synchronized (LOCK)
        {
            throwing.add(method);
        }
    }

    /** Whether getInstance answers the object (true) or null (false). */
    public static void setInstanceAvailable(boolean available)
    {
        synchronized (LOCK)
        {
            instanceAvailable = available;
        }
    }

    /** Makes every later show of an ad report a failure instead of playing. */
    public static void setAdsFailing(boolean failing)
    {
        synchronized (LOCK)
        {
            adsFailing = failing;
        }
    }

    public static void setEventDelayMillis(long millis)
    {
        synchronized (LOCK)
        {
            delayMillis = Math.max(0, millis);
        }
    }

    /** The value the share sheet reports under "GameShare": "1" for a share, else a failure. */
    public static void setShareResult(String result)
    {
        synchronized (LOCK)
        {
            shareResult = result;
        }
    }

    /** The calls since the last take, oldest first, as name(argument,...). */
    public static String[] takeCalls()
    {
        synchronized (LOCK)
        {
            String[] taken = calls.toArray(new String[0]);
            calls.clear();
            return taken;
        }
    }

    /** How many text arguments the calls since the last reset received. */
    public static int textArgumentCount()
    {
        synchronized (LOCK)
        {
            return textArguments.size();
        }
    }

    /**
     * How many of those text objects are still reachable after a collection: the native side
     * holds on to the ones it did not release.
     */
    public static int liveTextArguments()
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            System.gc();
        }
        synchronized (LOCK)
        {
            int live = 0;
            for (WeakReference<String> text : textArguments)
            {
                live += text.get() == null ? 0 : 1;
            }
            return live;
        }
    }

    /** Waits until every event scheduled so far has been delivered; false on time-out. */
    public static boolean awaitEvents(long timeoutMillis)
    {
        List<Future<?>> waiting;
        synchronized (LOCK)
        {
            waiting = new ArrayList<>(pendingEvents);
        }
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(timeoutMillis);
        for (Future<?> future : waiting)
        {
            try
            {
                future.get(Math.max(0, deadline - System.nanoTime()), TimeUnit.NANOSECONDS);
            }
            catch (Exception timedOutOrFailed)
            {
                return false;
            }
        }
        synchronized (LOCK)
        {
            pendingEvents.removeAll(waiting);
        }
        return true;
    }

    // ---- The natives the game registers ----

    public static native void onCommonCallback(String key, String value);

    public static native void onAdsInterstitialReady();

    public static native void onAdsInterstitialStarted();

    public static native void onAdsInterstitialReward();

    public static native void onAdsInterstitialClosed();

    public static native void onAdsInterstitialFailed();

    public static native void onAdsVideoReady();

    public static native void onAdsVideoStarted();

    public static native void onAdsVideoReward();

    public static native void onAdsVideoClosed();

    public static native void onAdsVideoFailed();

    // ---- Device queries ----

    public void setAppSession(boolean active)
    {
        record("setAppSession", active);
        synchronized (LOCK)
        {
            appSession = active;
        }
    }

    public boolean getAppSession()
    {
        record("getAppSession");
        synchronized (LOCK)
        {
            return answerFlag("getAppSession", appSession);
        }
    }

    public String getPackageName()
    {
        record("getPackageName");
        return answerText("getPackageName", "com.kestrelon.towerclimb");
    }

    public String getPackageVersion()
    {
        record("getPackageVersion");
        return answerText("getPackageVersion", "1.0.0");
    }

    public String getOSVersion()
    {
        record("getOSVersion");
        return answerText("getOSVersion", "13");
    }

    public String getModelName()
    {
        record("getModelName");
        return answerText("getModelName", "Desktop stand-in");
    }

    public String getRegion()
    {
        record("getRegion");
        return answerText("getRegion", Locale.getDefault().getCountry());
    }

    public long getCurrentTime()
    {
        record("getCurrentTime");
        return answerNumber("getCurrentTime", System.currentTimeMillis() / 1000);
    }

    public boolean isAppInstalled(String packageName)
    {
        record("isAppInstalled", packageName);
        return answerFlag("isAppInstalled", false);
    }

    public boolean isTablet()
    {
        record("isTablet");
        return answerFlag("isTablet", false);
    }

    public void initLoadingIndicator()
    {
        record("initLoadingIndicator");
    }

    public void showLoadingIndicator(String text)
    {
        record("showLoadingIndicator", text);
    }

    public void hideLoadingIndicator()
    {
        record("hideLoadingIndicator");
    }

    public boolean isGoogleApiAvailable()
    {
        record("isGoogleApiAvailable");
        return answerFlag("isGoogleApiAvailable", true);
    }

    public boolean isChinaRelease()
    {
        record("isChinaRelease");
        return answerFlag("isChinaRelease", false);
    }

    // ---- Notifications ----

    public boolean checkNotificationsPermission()
    {
        record("checkNotificationsPermission");
        return answerFlag("checkNotificationsPermission", true);
    }

    public boolean registerNotifications()
    {
        record("registerNotifications");
        return answerFlag("registerNotifications", true);
    }

    public void unregisterNotifications()
    {
        record("unregisterNotifications");
    }

    public void scheduleNotification(String message, String identifier, int delayMinutes, int extra,
                                     boolean repeats, int repeatMinutes)
    {
        record("scheduleNotification", message, identifier, delayMinutes, extra, repeats,
               repeatMinutes);
        synchronized (LOCK)
        {
            scheduledNotifications.add(identifier);
        }
    }

    public boolean isNotificationScheduled(String identifier)
    {
        record("isNotificationScheduled", identifier);
        synchronized (LOCK)
        {
            return answerFlag("isNotificationScheduled",
                              scheduledNotifications.contains(identifier));
        }
    }

    public String getScheduledNotifications()
    {
        record("getScheduledNotifications");
        synchronized (LOCK)
        {
            return answerText("getScheduledNotifications",
                              String.join(",", scheduledNotifications));
        }
    }

    public void cancelNotification(String identifier)
    {
        record("cancelNotification", identifier);
        synchronized (LOCK)
        {
            scheduledNotifications.remove(identifier);
        }
    }

    public void cancelAllNotifications()
    {
        record("cancelAllNotifications");
        synchronized (LOCK)
        {
            scheduledNotifications.clear();
        }
    }

    // ---- Share and mail ----

    public void initGameShare()
    {
        record("initGameShare");
    }

    public void setGameShareInfo(String text1, String text2, String text3, String text4, int number)
    {
        record("setGameShareInfo", text1, text2, text3, text4, number);
    }

    public void showGameShare()
    {
        record("showGameShare");
        String result;
        synchronized (LOCK)
        {
            result = shareResult;
        }
        later(() -> onCommonCallback("GameShare", result));
    }

    public void showGameShareMail(String address, String subject, String body)
    {
        record("showGameShareMail", address, subject, body);
    }

    // ---- Ad loading, Amazon and the platform dialog ----

    public void pauseAdsLoading()
    {
        record("pauseAdsLoading");
    }

    public void resumeAdsLoading()
    {
        record("resumeAdsLoading");
    }

    public void initAmazon(String id, boolean flag)
    {
        record("initAmazon", id, flag);
    }

    public void showAmazon()
    {
        record("showAmazon");
    }

    public void hideAmazon()
    {
        record("hideAmazon");
    }

    public void showAmazonDialog()
    {
        record("showAmazonDialog");
    }

    public void showDialogAds(String title, String message, String cancelCaption, String okCaption,
                              String link)
    {
        record("showDialogAds", title, message, cancelCaption, okCaption, link);
    }

    // ---- AdMob ----

    public void initAdmob(String appId)
    {
        record("initAdmob", appId);
    }

    public void createAdmobBanner(int id, String adUnitId, float x, float y, float width,
                                  float height, float screenWidth, float screenHeight,
                                  float frameWidth, float frameHeight, boolean flag)
    {
        record("createAdmobBanner", id, adUnitId, x, y, width, height, screenWidth, screenHeight,
               frameWidth, frameHeight, flag);
    }

    public void showAdmobBanner(int id)
    {
        record("showAdmobBanner", id);
    }

    public void hideAdmobBanner(int id)
    {
        record("hideAdmobBanner", id);
    }

    public void createAdmobInterstitial(String adUnitId, boolean flag)
    {
        record("createAdmobInterstitial", adUnitId, flag);
        loadInterstitial("admobInterstitial:" + adUnitId);
    }

    public boolean isAdmobInterstitialReady(String adUnitId)
    {
        record("isAdmobInterstitialReady", adUnitId);
        return isReady("isAdmobInterstitialReady", "admobInterstitial:" + adUnitId);
    }

    public void showAdmobInterstitial(String adUnitId, boolean force)
    {
        record("showAdmobInterstitial", adUnitId, force);
        playInterstitial();
    }

    public void createAdmobVideo(String adUnitId)
    {
        record("createAdmobVideo", adUnitId);
        loadVideo("admobVideo");
    }

    public boolean isAdmobVideoReady()
    {
        record("isAdmobVideoReady");
        return isReady("isAdmobVideoReady", "admobVideo");
    }

    public void showAdmobVideo()
    {
        record("showAdmobVideo");
        playVideo();
    }

    // ---- AdGeneration ----

    public void initAdGeneration()
    {
        record("initAdGeneration");
    }

    public void createAdGenerationBanner(int id, String slotId, float x, float y, float width,
                                         float height, float screenWidth, float screenHeight,
                                         float frameWidth, float frameHeight, boolean flag)
    {
        record("createAdGenerationBanner", id, slotId, x, y, width, height, screenWidth,
               screenHeight, frameWidth, frameHeight, flag);
    }

    public void showAdGenerationBanner(int id)
    {
        record("showAdGenerationBanner", id);
    }

    public void hideAdGenerationBanner(int id)
    {
        record("hideAdGenerationBanner", id);
    }

    // ---- Yomob ----

    public void initYomob(String id)
    {
        record("initYomob", id);
    }

    public void createYomobVideo(String id)
    {
        record("createYomobVideo", id);
        loadVideo("yomobVideo");
    }

    public boolean isYomobVideoReady()
    {
        record("isYomobVideoReady");
        return isReady("isYomobVideoReady", "yomobVideo");
    }

    public void showYomobVideo()
    {
        record("showYomobVideo");
        playVideo();
    }

    public void showYomobTestView()
    {
        record("showYomobTestView");
    }

    // ---- AID ----

    public void initAID(String id)
    {
        record("initAID", id);
    }

    public void startAIDLoading()
    {
        record("startAIDLoading");
    }

    public void stopAIDLoading()
    {
        record("stopAIDLoading");
    }

    public void showAIDDialog()
    {
        record("showAIDDialog");
    }

    // ---- nend ----

    public void initNend()
    {
        record("initNend");
    }

    public void createNendInterstitial(String apiKey, String spotId)
    {
        record("createNendInterstitial", apiKey, spotId);
        loadInterstitial("nendInterstitial");
    }

    public void showNendInterstitial()
    {
        record("showNendInterstitial");
        playInterstitial();
    }

    public void createNendInterstitialVideo(String text1, String text2, String text3, String text4,
                                            boolean flag)
    {
        record("createNendInterstitialVideo", text1, text2, text3, text4, flag);
        for (String text : new String[] {text1, text2, text3, text4})
        {
            loadInterstitial("nendInterstitialVideo:" + text);
        }
    }

    public boolean isNendInterstitialVideoReady(String spotId)
    {
        record("isNendInterstitialVideoReady", spotId);
        return isReady("isNendInterstitialVideoReady", "nendInterstitialVideo:" + spotId);
    }

    public void showNendInterstitialVideo(String spotId, boolean force)
    {
        record("showNendInterstitialVideo", spotId, force);
        playInterstitial();
    }

    public void createNendFullBoard(String apiKey, String spotId, boolean flag)
    {
        record("createNendFullBoard", apiKey, spotId, flag);
        loadInterstitial("nendFullBoard:" + spotId);
    }

    public boolean isNendFullBoardReady(String spotId)
    {
        record("isNendFullBoardReady", spotId);
        return isReady("isNendFullBoardReady", "nendFullBoard:" + spotId);
    }

    public void showNendFullBoard(String spotId, boolean force)
    {
        record("showNendFullBoard", spotId, force);
        playInterstitial();
    }

    // ---- i-mobile ----

    public void initImobile(String publisherId, String mediaId)
    {
        record("initImobile", publisherId, mediaId);
    }

    public void createImobile(String spotId, boolean flag)
    {
        record("createImobile", spotId, flag);
        loadInterstitial("imobile:" + spotId);
    }

    public boolean isImobileReady(String spotId)
    {
        record("isImobileReady", spotId);
        return isReady("isImobileReady", "imobile:" + spotId);
    }

    public void showImobile(String spotId, boolean force)
    {
        record("showImobile", spotId, force);
        playInterstitial();
    }

    // ---- Adfurikun ----

    public void initAdfurikun()
    {
        record("initAdfurikun");
    }

    public void createAdfurikunInterstitial(String appId, boolean flag)
    {
        record("createAdfurikunInterstitial", appId, flag);
        loadInterstitial("adfurikunInterstitial:" + appId);
    }

    public boolean isAdfurikunInterstitialReady(String appId)
    {
        record("isAdfurikunInterstitialReady", appId);
        return isReady("isAdfurikunInterstitialReady", "adfurikunInterstitial:" + appId);
    }

    public void showAdfurikunInterstitial(String appId, boolean force)
    {
        record("showAdfurikunInterstitial", appId, force);
        playInterstitial();
    }

    public void createAdfurikunVideo(String appId)
    {
        record("createAdfurikunVideo", appId);
        loadVideo("adfurikunVideo");
    }

    public boolean isAdfurikunVideoReady()
    {
        record("isAdfurikunVideoReady");
        return isReady("isAdfurikunVideoReady", "adfurikunVideo");
    }

    public void showAdfurikunVideo()
    {
        record("showAdfurikunVideo");
        playVideo();
    }

    public void createAdfurikunNativeVideo(String appId, float x, float y, float width,
                                           float height, float screenWidth, float screenHeight,
                                           float frameWidth, float frameHeight)
    {
        record("createAdfurikunNativeVideo", appId, x, y, width, height, screenWidth, screenHeight,
               frameWidth, frameHeight);
    }

    public void showAdfurikunNativeVideo()
    {
        record("showAdfurikunNativeVideo");
    }

    public void hideAdfurikunNativeVideo()
    {
        record("hideAdfurikunNativeVideo");
    }

    // ---- Network ----

    public boolean isNetworkAvailable()
    {
        record("isNetworkAvailable");
        return answerFlag("isNetworkAvailable", true);
    }

    // ---- Helpers ----

    private static void record(String method, Object... arguments)
    {
        StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < arguments.length; ++i)
        {
            call.append(i == 0 ? "" : ",").append(arguments[i]);
        }
        synchronized (LOCK)
        {
            for (Object argument : arguments)
            {
                if (argument instanceof String)
                {
                    textArguments.add(new WeakReference<>((String)argument));
                }
            }
            calls.add(call.append(')').toString());
            if (throwing.contains(method))
            {
                throw new IllegalStateException("stand-in failure in " + method);
            }
        }
    }

    // A set answer first, then a VM option such as -Dcommonfunction.getRegion=JP (so a host can
    // play another device without code), then the stand-in's own answer.
    private static String answerText(String method, String fallback)
    {
        synchronized (LOCK)
        {
            if (answers.containsKey(method))
            {
                return answers.get(method);
            }
        }
        return System.getProperty(PROPERTY_PREFIX + method, fallback);
    }

    private static boolean answerFlag(String method, boolean fallback)
    {
        String answer = answerText(method, null);
        return answer == null ? fallback : Boolean.parseBoolean(answer);
    }

    private static long answerNumber(String method, long fallback)
    {
        String answer = answerText(method, null);
        if (answer == null)
        {
            return fallback;
        }
        try
        {
            return Long.parseLong(answer);
        }
        catch (NumberFormatException notANumber)
        {
            return fallback;
        }
    }

    private boolean isReady(String method, String ad)
    {
        synchronized (LOCK)
        {
            return answerFlag(method, readyAds.contains(ad));
        }
    }

    private void loadInterstitial(String ad)
    {
        later(() -> {
            markReady(ad);
            onAdsInterstitialReady();
        });
    }

    private void loadVideo(String ad)
    {
        later(() -> {
            markReady(ad);
            onAdsVideoReady();
        });
    }

    private void markReady(String ad)
    {
        synchronized (LOCK)
        {
            readyAds.add(ad);
        }
    }

    private static boolean failing()
    {
        synchronized (LOCK)
        {
            return adsFailing;
        }
    }

    private static void playInterstitial()
    {
        if (failing())
        {
            later(CommonFunction::onAdsInterstitialFailed);
            return;
        }
        later(CommonFunction::onAdsInterstitialStarted, 1);
        later(CommonFunction::onAdsInterstitialClosed, 2);
    }

    private static void playVideo()
    {
        if (failing())
        {
            later(CommonFunction::onAdsVideoFailed);
            return;
        }
        later(CommonFunction::onAdsVideoStarted, 1);
        later(CommonFunction::onAdsVideoReward, 2);
        later(CommonFunction::onAdsVideoClosed, 3);
    }

    private static void later(Runnable event)
    {
        later(event, 1);
    }

    // Runs the event after the given number of delays, so that an ad shows for a while between
    // its start and its close. Natives that the game has not registered (a run without
    // callbacks) are skipped, as an app whose native library offers no receiver would.
    private static void later(Runnable event, int delays)
    {
        long delay;
        synchronized (LOCK)
        {
            delay = delayMillis * delays;
        }
        Runnable guarded = () ->
        {
            try
            {
                event.run();
            }
            catch (UnsatisfiedLinkError notRegistered)
            {
                return;
            }
        };
        Future<?> future = events.schedule(guarded, delay, TimeUnit.MILLISECONDS);
        synchronized (LOCK)
        {
            pendingEvents.add(future);
        }
    }
}
