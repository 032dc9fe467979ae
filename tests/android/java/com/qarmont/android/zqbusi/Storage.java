package com.qarmont.android.zqbusi;

public class Storage {}
