package com.kestrelon.gameengine;

/** A Java side whose bridge class offers the object but none of the methods or natives. */
public final class CommonFunction
{
    private static final CommonFunction INSTANCE = new CommonFunction();

    private CommonFunction() {}

    public static CommonFunction getInstance()
    {
        return INSTANCE;
    }
}
