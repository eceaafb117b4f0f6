package com.kestrelon.enginetest;

/** A tiny class for the engine's JNI tests: lookups, calls, natives and exceptions. */
public final class JniProbe
{
    private final String name;

    public JniProbe(String name)
    {
        this.name = name;
    }

    public static JniProbe create(String name)
    {
        return new JniProbe(name);
    }

    public static int twice(int value)
    {
        return value * 2;
    }

    public static String echo(String text)
    {
        return text;
    }

    public static int length(String text)
    {
        return text.length();
    }

    public static String nothing()
    {
        return null;
    }

    public String greet(String other)
    {
        return name + " greets " + other;
    }

    public static void fail(String message)
    {
        throw new IllegalStateException(message);
    }

    public static native void onEvent(int index, String text);

    /** Calls onEvent(0..count-1) from a new Java thread and waits for it to finish. */
    public static void sendEventsFromThread(int count) throws InterruptedException
    {
        Thread sender = new Thread(() -> {
            for (int i = 0; i < count; ++i)
            {
                onEvent(i, "event " + i);
            }
        }, "probe-sender");
        sender.start();
        sender.join();
    }
}
