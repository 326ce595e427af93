// A peer for the outfit record tests: reads records with the .NET binary formatter (Mono) and prints every
// field as JSON in the form of the fixtures' NAME.decoded.json. Compiled as "Assembly-CSharp" so that the
// library name our writer records resolves to this class.
//   mono Assembly-CSharp.exe FILE.b64...   one JSON object per file, one per line
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SaveData {
    public int iGameMode;
    public bool bChanged;
    public string[] sHairBack;
    public string[] sFaceAdorment;
    public string[] sEyebrow;
    public string[] sEye;
    public string[] sMouth;
    public string[] sShirt;
    public string[] sPants;
    public string[] sPose;
    public string[] sHairFront;
    public string[] sSocks;
    public string[] sShoes;
    public string[] sAccGlass;
    public string[] sAccHairband;
    public string[] sAccNecklace;
    public string[] sAccEarring;
    public string[] sAccBag;
    public int[] iHairBackX;
    public int[] iFaceAdormentX;
    public int[] iEyebrowX;
    public int[] iEyeX;
    public int[] iMouthX;
    public int[] iShirtX;
    public int[] iPantsX;
    public int[] iPoseX;
    public int[] iHairFrontX;
    public int[] iSocksX;
    public int[] iShoesX;
    public int[] iAccGlassX;
    public int[] iAccHairbandX;
    public int[] iAccNecklaceX;
    public int[] iAccEarringX;
    public int[] iAccBagX;
    public int[] iHairBackY;
    public int[] iFaceAdormentY;
    public int[] iEyebrowY;
    public int[] iEyeY;
    public int[] iMouthY;
    public int[] iShirtY;
    public int[] iPantsY;
    public int[] iPoseY;
    public int[] iHairFrontY;
    public int[] iSocksY;
    public int[] iShoesY;
    public int[] iAccGlassY;
    public int[] iAccHairbandY;
    public int[] iAccNecklaceY;
    public int[] iAccEarringY;
    public int[] iAccBagY;
    public int iBackgroundIndex;
    public int iCountEtcFront;
    public int iCountEtcBack;
    public int iCountPet;
    public int iCountSpeechBubble;
    public int iCountFont;
    public string[] sEtcFront;
    public string[] sEtcBack;
    public string[] sPet;
    public string[] sSpeechBubble;
    public string[] sSpeechBubbleText;
    public string[] sFont;
    public int[] iEtcFrontX;
    public int[] iEtcBackX;
    public int[] iPetX;
    public int[] iSpeechBubbleX;
    public int[] iFontX;
    public int[] iEtcFrontY;
    public int[] iEtcBackY;
    public int[] iPetY;
    public int[] iSpeechBubbleY;
    public int[] iFontY;
    public int[] iColorSkinIndex;
    public int[] iColorHairFrontIndex;
    public int[] iColorHairBackIndex;
    public bool[] bMHairBack;
    public bool[] bMFaceAdorment;
    public bool[] bMEyebrow;
    public bool[] bMEye;
    public bool[] bMMouth;
    public bool[] bMShirt;
    public bool[] bMPants;
    public bool[] bMPose;
    public bool[] bMHairFront;
    public bool[] bMSocks;
    public bool[] bMShoes;
    public bool[] bMAccGlass;
    public bool[] bMAccHairband;
    public bool[] bMAccNecklace;
    public bool[] bMAccEarring;
    public bool[] bMAccBag;
    public bool[] bMEtcFront;
    public bool[] bMEtcBack;
    public bool[] bMPet;
    public bool[] bMSpeechBubble;
    public bool[] bMFont;
    public int[] iLayerShirt;
    public int[] iLayerShoes;
    public int[] iLayerNecklace;
}

public static class ReadSaveData {
    static string Quote(string s) {
        if (s == null) return "null";
        var b = new StringBuilder("\"");
        foreach (char c in s) {
            if (c == '"' || c == '\\') b.Append('\\').Append(c);
            else if (c < 0x20) b.AppendFormat("\\u{0:x4}", (int)c);
            else b.Append(c);
        }
        return b.Append('"').ToString();
    }

    static string Value(object v) {
        if (v == null) return "null";
        if (v is bool) return (bool)v ? "true" : "false";
        if (v is int) return ((int)v).ToString();
        if (v is string) return Quote((string)v);
        var a = (Array)v;
        var parts = new string[a.Length];
        for (int i = 0; i < a.Length; ++i) parts[i] = Value(a.GetValue(i));
        return "[" + string.Join(", ", parts) + "]";
    }

    public static int Main(string[] args) {
        var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        foreach (var path in args) {
            byte[] bytes = Convert.FromBase64String(File.ReadAllText(path).Trim());
            var record = (SaveData)new BinaryFormatter().Deserialize(new MemoryStream(bytes));
            var fields = typeof(SaveData).GetFields(BindingFlags.Public | BindingFlags.Instance);
            var parts = new string[fields.Length];
            for (int i = 0; i < fields.Length; ++i) parts[i] = Quote(fields[i].Name) + ": " + Value(fields[i].GetValue(record));
            stdout.WriteLine("{" + string.Join(", ", parts) + "}");
        }
        stdout.Flush();
        return 0;
    }
}
